#include "engine/animation/animated.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"

namespace engine {
namespace {

void ThrowIfAny(const std::vector<std::string>& faults) {
  if (!faults.empty()) throw SceneError("{}", fmt::join(faults, "; "));
}

}  // namespace

/// Advances the active animations in order of activation. One that is activated meanwhile still gets its
/// turn, so nothing is drawn in its rest pose first.
class AnimationPhase {
 public:
  AnimationPhase() {
    App().Every(Phase::kAnimation, [this] { Run(); });
  }

  void Add(Animated& animated) { active_.push_back(&animated); }
  void Remove(Animated& animated) { std::ranges::replace(active_, &animated, nullptr); }

 private:
  void Run() {
    std::erase(active_, nullptr);
    // Two animations that show each other in turn must not hold the frame for ever.
    const size_t limit = active_.size() + kMostNewcomers;
    for (size_t i = 0; i < std::min(active_.size(), limit); ++i) {
      if (Animated* animated = active_[i]) animated->Guard([&] { animated->Advance(Time().delta); });
    }
  }

  static constexpr size_t kMostNewcomers = 256;

  std::vector<Animated*> active_;
};

void Animated::OnCreate() {
  if (pose.IsBound()) return pose.Release();
  if (const auto machine = Definition()) ThrowIfAny(pose.Bind(Self(), machine));
}

void Animated::OnActivate() { Shared<AnimationPhase>().Add(*this); }

void Animated::OnDeactivate() {
  Shared<AnimationPhase>().Remove(*this);
  pose.Release();
}

void Animated::Check() const {
  std::vector<std::string> faults = Faults();
  if (const auto machine = Definition())
    std::ranges::move(Pose().Bind(Self(), machine), std::back_inserter(faults));
  ThrowIfAny(faults);
}

}  // namespace engine

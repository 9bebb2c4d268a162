#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The active components that take one kind of step, in order of activation.
class StepList {
 public:
  /// `slot` says where in a component its place in this list is kept.
  explicit StepList(int slot) : slot_(slot) {}

  void Add(Component& component);
  void Remove(Component& component);
  /// Fixes who steps in this frame: whoever is added from here on first steps in the next.
  void BeginFrame();

  template <class Step>
  void ForEachDue(Step step) {
    for (size_t i = 0; i < due_; ++i) {
      if (i + 2 * kLookAhead < due_) Prefetch(i);
      if (Component* component = components_[i]) component->Guard([&] { step(*component); });
    }
  }

 private:
  static constexpr size_t kLookAhead = 12;

  /// A long list waits mostly for memory. This asks for a later component, and for the object of one that
  /// was asked for earlier. Unless it is inlined, g++ takes it for having no effect and drops it.
  [[gnu::always_inline]] void Prefetch(size_t index) const {
    __builtin_prefetch(components_[index + 2 * kLookAhead]);
    if (const Component* soon = components_[index + kLookAhead]) __builtin_prefetch(&soon->Self());
  }
  void CloseGaps();

  int slot_;
  std::vector<Component*> components_;
  size_t due_ = 0;
  bool has_gaps_ = false;
};

/// All the objects of an application: those of the scene and those that outlive it.
class World {
 public:
  World();

  Object& Scene() { return *scene_; }
  Object& Persistent() { return *persistent_; }

  /// Sends lent objects home, then hides and destroys the rest of the scene.
  void UnloadScene();
  /// Makes the children of a loose object the scene, and shows them.
  void ShowScene(std::unique_ptr<Object> root);

  void BeginFrame();
  void RunFirstFrames();
  void RunFixedSteps();
  void RunFrameSteps();
  /// Frees what was destroyed. Until then, code that is running on it is safe.
  void EndFrame();

  /// Counts activations within activations while it lives, and cuts an endless chain of them off.
  class Nesting {
   public:
    explicit Nesting(const Object& cause);
    Nesting(const Nesting&) = delete;
    ~Nesting();
    bool IsAllowed() const { return !world_.cut_off_; }

   private:
    World& world_;
  };

 private:
  friend class Component;
  friend class Object;

  void Enlist(Component& component);
  void Delist(Component& component);
  void Bury(std::unique_ptr<Object> object) { dead_objects_.push_back(std::move(object)); }
  void Bury(std::unique_ptr<Component> component) { dead_components_.push_back(std::move(component)); }

  std::unique_ptr<Object> persistent_ = std::make_unique<Object>();
  std::unique_ptr<Object> scene_ = std::make_unique<Object>();
  std::vector<std::unique_ptr<Object>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
  StepList first_frames_{0};
  StepList frames_{1};
  StepList fixed_steps_{2};
  int nesting_ = 0;
  bool cut_off_ = false;
};

}  // namespace engine

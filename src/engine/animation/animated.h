#pragma once

#include "engine/animation/pose.h"
#include "engine/core/object.h"

namespace engine {

/// What Animator and Motion share: a pose, and a turn in the animation phase of each frame while active.
class Animated : public Component {
 public:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Check() const override;

 protected:
  /// Null when the data gave none.
  virtual std::shared_ptr<const Machine> Definition() const = 0;
  /// What is wrong besides the tracks.
  virtual std::vector<std::string> Faults() const { return {}; }
  virtual void Advance(float seconds) = 0;

  Pose pose;

 private:
  friend class AnimationPhase;
};

}  // namespace engine

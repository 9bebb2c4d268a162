#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class ActionList;
struct ComponentType;

/// The name of a routine or a delayed call: its member pointer, so that the compiler checks it.
class MemberName {
 public:
  MemberName() = default;
  template <class Member>
  requires std::is_member_function_pointer_v<Member> MemberName(Member member) {
    static_assert(sizeof member <= sizeof bytes_);
    std::memcpy(bytes_.data(), &member, sizeof member);
  }
  bool operator==(const MemberName&) const = default;

 private:
  std::array<char, 2 * sizeof(void*)> bytes_{};
};

/// A piece of behaviour or data on an object.
class Component : public Referent {
 public:
  virtual ~Component() = default;

  /// The object that carries this component. Not yet known in the constructor.
  Object& Self() const { return *self_; }
  const ComponentType& Type() const { return *type_; }

  /// Between OnActivate and OnDeactivate: enabled, and on an object that is active.
  bool IsActive() const { return active_; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Deactivates the component and takes it off its object.
  void Destroy();

  /// Once, just before the first activation.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  /// Once, at the start of the frame after the first activation, before any step or wait resumes.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  /// Before each physics step.
  virtual void OnFixedStep() {}
  virtual void OnDeactivate() {}
  /// Only after OnCreate. No hook runs when the application ends: see Application::quitting.
  virtual void OnDestroy() {}
  /// Once its file is built, before any hook: links what it needs of that file by name. A SceneError here is
  /// a fault of the file, at the component's line. What lies in another scene is found later, by the hooks.
  virtual void FindParts() {}
  /// For `pier-dev check`, on a scene that is built but not shown: throws a SceneError at a mistake that
  /// no single field shows.
  virtual void Check() const {}

  /// Runs a routine up to its first wait. Does nothing while the object is hidden; hiding drops the routine.
  template <class T, class... Params, class... Args>
  Run Start(Routine (T::*routine)(Params...), Args&&... args) {
    return Start((static_cast<T&>(*this).*routine)(std::forward<Args>(args)...), routine);
  }
  Run Start(Routine routine, MemberName name = {});

  /// Calls a member after a delay in game time, even if the object is hidden meanwhile.
  template <class T>
  Run After(float seconds, void (T::*call)()) {
    return After(
        seconds, [this, call] { (static_cast<T&>(*this).*call)(); }, call);
  }
  Run After(float seconds, std::function<void()> call, MemberName name = {});

  /// Stops every run of a routine, or cancels every pending delayed call, of that name.
  void Stop(MemberName name);
  bool IsRunning(MemberName name) const;
  /// Leaves delayed calls alone.
  void StopAllRoutines();

  /// Runs a step on this component's behalf. If it throws, the cause is logged and the game goes on.
  template <class Step>
  void Guard(Step&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      Report(error);
    }
  }

  // FIELDS and ACTIONS hide these two.
  void ListFields(FieldList&) {}
  static void ListActions(ActionList&) {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class StepList;
  friend class World;
  friend struct Task;

  void Report(const std::exception& error) const;
  void Activate();
  void Deactivate();
  void RunFirstFrame();
  void Finish();

  Object* self_ = nullptr;
  const ComponentType* type_ = nullptr;
  /// Its place in each of the world's step lists.
  std::array<int, 3> step_slots_{-1, -1, -1};
  bool enabled_ = true;
  bool active_ = false;
  bool created_ = false;
  bool started_ = false;
  std::vector<Task*> tasks_;
};

}  // namespace engine

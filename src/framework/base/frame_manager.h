#pragma once

#include <vector>

#include "framework/base/framework.h"

namespace framework {

/// A method bound to an object. Two are equal when both object and method are, which is how one is found
/// again for removal. It does nothing once the object is gone.
class FrameCallback {
 public:
  template <std::derived_from<Referent> T>
  FrameCallback(T& target, void (T::*method)())
      : target_(target), method_(method), call_([&target, method] { (target.*method)(); }) {}

  void operator()() const {
    if (target_) call_();
  }
  bool operator==(const FrameCallback& other) const {
    return target_ == other.target_ && method_ == other.method_;
  }

 private:
  Ref<Referent> target_;
  MemberName method_;
  std::function<void()> call_;
};

/// The hub that gives frames, fixed steps and routines to things that are not components.
/// It is made on demand and outlives scenes. While the game is not playing there is none, and nothing
/// registers.
class VaroFrameManager : public Component {
 public:
  static VaroFrameManager* Instance();

  /// A callback that is added twice is called twice, and has to be removed twice.
  static void AddFrameUpdate(const FrameCallback& callback);
  static void RemoveFrameUpdate(const FrameCallback& callback);
  static void AddFixedUpdate(const FrameCallback& callback);
  /// Unlike the other three, never makes the hub.
  static void RemoveFixedUpdate(const FrameCallback& callback);

  /// Runs a routine on the hub. Given a name, all its runs can be stopped by that.
  static Run StartRoutine(Routine routine, MemberName name = {});
  static void StopRoutine(MemberName name);
  static void StopRoutine(const Run& run) { run.Stop(); }

  void OnCreate() override;
  void OnFrame() override { updateHandle(); }
  void OnFixedStep() override { fixedUpdateHandle(); }

 private:
  class CallbackList {
   public:
    void Add(const FrameCallback& callback);
    void Remove(const FrameCallback& callback);
    void operator()() const { signal_(); }

   private:
    Signal<> signal_;
    std::vector<std::pair<FrameCallback, Signal<>::Id>> entries_;
  };

  CallbackList updateHandle;
  CallbackList fixedUpdateHandle;
};

}  // namespace framework

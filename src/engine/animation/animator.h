#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated.h"

namespace engine {

/// A machine as a field: the name of a file in animations/, or the map of its states.
struct MachineField {
  std::shared_ptr<const Machine> machine;
};

template <>
struct FieldCodec<MachineField> {
  static std::string Name() { return "animation"; }
  static void Read(MachineField& field, const Node& node, Reader& reader);
};

/// Plays one state of a machine at a time on its object and those below it. The pose follows after the
/// frame's steps and routines. While the object is hidden it takes no orders, and stands at its start.
class Animator : public Animated {
 public:
  MachineField file, states;
  /// The state to start in; the first if empty.
  std::string start;
  /// Replaces the machine's own time of cross-fade.
  std::optional<float> fade;
  float speed = 1;
  FIELDS(file, states, start, fade, speed, pose)

  /// Goes to a state, unless it is playing already. One that does not exist is logged as an error.
  void Play(std::string_view state);
  /// Goes to a state from its beginning, even if it is playing already.
  void Replay(std::string_view state);
  /// Is taken at the next update if it leads anywhere, and is dropped otherwise.
  void Trigger(std::string_view trigger);
  /// The parameter "int".
  void SetInt(int value);
  int Int() const { return int_; }

  bool HasState(std::string_view state) const;
  /// The state that setting "int" to this value would lead to from the one playing; empty if none.
  std::string_view StateOnInt(int value) const;
  /// The name of the state that is playing.
  const std::string& State() const { return Current().name; }
  /// The name of its clip.
  const std::string& Clip() const { return Current().clip; }
  /// How long the state has been playing.
  double StateSeconds() const { return visit_.seconds; }

  void OnDeactivate() override;

 private:
  std::shared_ptr<const Machine> Definition() const override {
    return file.machine ? file.machine : states.machine;
  }
  std::vector<std::string> Faults() const override;
  void Advance(float seconds) override;

  const Machine& GetMachine() const;
  size_t CurrentIndex() const;
  const Machine::State& Current() const { return GetMachine().states[CurrentIndex()]; }
  void Enter(size_t state);
  void TakeTransitions();
  void FireEvents();

  /// One stay in a state.
  struct Visit {
    /// Empty in the starting state, until the machine leaves it.
    std::optional<size_t> state;
    float fade = 0;
    double seconds = 0;
    size_t events_fired = 0;
    /// Whether the pose follows it yet.
    bool begun = false;
  };

  Visit visit_;
  int int_ = 0;
  std::vector<std::string> triggers_;
};

}  // namespace engine

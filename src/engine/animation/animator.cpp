/*
 * Runs a state machine over an object's pose. Orders from outside are only noted: Replay starts a
 * new visit, while triggers and the integer wait for the next update. Each update takes
 * transitions, lets the pose follow a new state, advances time, applies the pose, fires due events
 * and finally moves on to the next state if the current one has run out. Hiding the object
 * discards the visit and all pending orders.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

/// Thirty frames must count as half a second, however their sum is rounded.
constexpr double kRounding = 1e-5;

}  // namespace

void FieldCodec<MachineField>::Read(MachineField& field, const Node& node, Reader& reader) {
  field.machine = node.IsText() ? LoadMachine(node.text, reader) : ReadMachine(node, reader);
}

void Animator::Play(std::string_view state) {
  // An unknown name finds nothing, which differs from any index, so it reaches Replay and is
  // logged there.
  if (Self().IsActive() && GetMachine().Find(state) != CurrentIndex()) Replay(state);
}

void Animator::Replay(std::string_view state) {
  if (!Self().IsActive()) return;
  const std::optional<size_t> index = GetMachine().Find(state);
  if (!index) return log::Error("{}: Animator: there is no state \"{}\"", Self().Path(), state);
  Enter(*index);
}

void Animator::Trigger(std::string_view trigger) {
  if (Self().IsActive() && IsEnabled()) triggers_.emplace_back(trigger);
}

void Animator::SetInt(int value) {
  if (Self().IsActive()) int_ = value;
}

bool Animator::HasState(std::string_view state) const { return GetMachine().Find(state).has_value(); }

std::string_view Animator::StateOnInt(int value) const {
  const auto way = Current().on_int.find(value);
  return way == Current().on_int.end() ? std::string_view() : GetMachine().states[way->second].name;
}

void Animator::OnDeactivate() {
  visit_ = {};
  int_ = 0;
  triggers_.clear();
  Animated::OnDeactivate();
}

const Machine& Animator::GetMachine() const {
  if (!file.machine && !states.machine)
    throw SceneError("the Animator of \"{}\" has no states", Self().Path());
  return file.machine ? *file.machine : *states.machine;
}

size_t Animator::CurrentIndex() const {
  // No visit yet means the starting state; an empty or unknown start falls back to the first one.
  return visit_.state ? *visit_.state : GetMachine().Find(start).value_or(0);
}

void Animator::Enter(size_t state) {
  const Machine& machine = GetMachine();
  // The state's own fade wins, then the Animator's, then the machine's. With 0.1 on the state and
  // 0.3 on the Animator, the fade is 0.1.
  visit_ = {state, machine.states[state].fade.value_or(fade.value_or(machine.fade))};
}

void Animator::TakeTransitions() {
  // The list is emptied first, and each trigger is judged from the state the previous one led to.
  for (const std::string& trigger : std::exchange(triggers_, {})) {
    const auto way = Current().on_trigger.find(trigger);
    // A trigger without a transition of its own may name a state directly.
    const auto target = way != Current().on_trigger.end() ? way->second : GetMachine().Find(trigger);
    if (target && *target != CurrentIndex()) Enter(*target);
  }
  // The integer keeps its value and is looked at last in every update, so its transition prevails
  // over those of triggers.
  const auto way = Current().on_int.find(int_);
  if (way != Current().on_int.end() && way->second != CurrentIndex()) Enter(way->second);
}

// Tracks that show objects, and events, run other components' code. If that changes the state or hides
// this object, the visit is no longer `begun`, and the rest of the update is not for it.
void Animator::Advance(float seconds) {
  if (!pose.IsBound()) return;
  TakeTransitions();
  const Machine::State& state = Current();
  // The pose is switched once per visit, however many updates the visit lasts.
  if (!std::exchange(visit_.begun, true)) pose.Follow(state);
  visit_.seconds += seconds * std::max(speed, 0.f);
  // Eases the new state in. With a fade of 0.4, the blend after 0.1 seconds is about 0.16, and it
  // stays at 1 from 0.4 on.
  const float blend =
      visit_.fade > 0 ? glm::smoothstep(0.f, visit_.fade, static_cast<float>(visit_.seconds)) : 1;
  pose.Apply(visit_.seconds + kRounding, blend);
  FireEvents();
  if (visit_.begun && state.next && visit_.seconds + kRounding >= state.span.seconds) Enter(*state.next);
}

void Animator::FireEvents() {
  const Machine::State& state = Current();
  while (visit_.begun && !state.events.empty()) {
    // The count runs on across repeats. With two events and three fired, lap is 1 and the second
    // event is next; at time 0.2 in a span of 0.5 it falls due at 0.7.
    const size_t lap = visit_.events_fired / state.events.size();
    const Machine::Event& event = state.events[visit_.events_fired % state.events.size()];
    if (lap > 0 && !state.span.repeats) return;
    if (static_cast<double>(lap) * state.span.seconds + event.time > visit_.seconds + kRounding) return;
    // Must precede the call: the action may enter another state, and counting afterwards would
    // skip the first event of that new visit.
    ++visit_.events_fired;
    Object* target = FindPart(Self(), event.path);
    if (!target) throw SceneError("\"{}\" leads nowhere ({})", event.path, event.place);
    target->Call(event.action);
  }
}

std::vector<std::string> Animator::Faults() const {
  std::vector<std::string> faults;
  if (file.machine && states.machine) faults.emplace_back("an Animator takes a file or states, not both");
  if (!start.empty() && !HasState(start)) faults.push_back(fmt::format("there is no state \"{}\"", start));
  for (const Machine::State& state : GetMachine().states) {
    for (const Machine::Event& event : state.events) {
      const Object* target = FindPart(Self(), event.path);
      if (target && target->HasAction(event.action)) continue;
      faults.push_back(fmt::format("nothing takes the action \"{}\" ({})", event.action, event.place));
    }
  }
  return faults;
}

COMPONENTS(Animator)

}  // namespace engine

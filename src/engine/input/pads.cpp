/*
 * Keeps track of the connected pads and answers questions about axes from both keys and pads. The
 * Apply overloads take in events and change pads_, held_ and current_pad_. For each button held_
 * has one slot per pad and one for any pad; RefreshAnyPad derives the latter from the former, so
 * it has to run after a pad's slots change.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine {
namespace {

using enum PadAxis;

struct NamedAxis {
  std::string_view name;
  PadAxis axis;
  /// Counts against `axis`.
  std::optional<PadAxis> opposite;
  std::array<int, 2> positive_keys{};
  std::array<int, 2> negative_keys{};
};

constexpr NamedAxis kNamedAxes[] = {
    {"Horizontal", kLeftX, {}, {key::kRight, 'd'}, {key::kLeft, 'a'}},
    {"Vertical", kLeftY, {}, {key::kUp, 'w'}, {key::kDown, 's'}},
    {"3th Axis", kLeftTrigger, kRightTrigger},
    {"4th Axis", kRightX},
    {"5th Axis", kRightY},
    {"6th Axis", kCrossX},
    {"7th Axis", kCrossY},
    {"9th Axis", kLeftTrigger},
    {"10th Axis", kRightTrigger},
    {"LT", kLeftTrigger},
    {"RT", kRightTrigger},
};

const NamedAxis* FindAxis(std::string_view name) {
  const NamedAxis* found = std::ranges::find(kNamedAxes, name, &NamedAxis::name);
  return found == std::end(kNamedAxes) ? nullptr : found;
}

float KeysAxis(const Input& input, std::string_view name) {
  const NamedAxis* named = FindAxis(name);
  if (!named) return 0;
  const auto either = [&](std::array<int, 2> keys) { return input.IsHeld(keys[0]) || input.IsHeld(keys[1]); };
  // Two keys of one side still count as 1, and opposite sides cancel out: right and 'a' together
  // give 1 - 1 = 0.
  return static_cast<float>(either(named->positive_keys) - either(named->negative_keys));
}

}  // namespace

float Input::Axis(std::string_view name) const {
  const float keys = KeysAxis(*this, name);
  // Pads have a say only when the keys give 0, which includes opposite keys held together.
  return keys != 0 ? keys : PadsAxis(name);
}

float Input::PadsAxis(std::string_view name) const {
  const NamedAxis* named = FindAxis(name);
  if (!named) return 0;
  float furthest = 0;
  for (const Pad& pad : pads_) {
    float value = pad.axes[static_cast<size_t>(named->axis)];
    // Left trigger at 0.75 and right at 0.25 make 0.5.
    if (named->opposite) value -= pad.axes[static_cast<size_t>(*named->opposite)];
    // Compares sizes but keeps the sign, so -0.8 on one pad beats 0.5 on another. On a tie the
    // earlier pad stays.
    if (std::abs(value) > std::abs(furthest)) furthest = value;
  }
  return furthest;
}

bool Input::IsMovedByPad(std::string_view name) const {
  return KeysAxis(*this, name) == 0 && PadsAxis(name) != 0;
}

std::vector<std::string> Input::PadNames() const {
  std::vector<std::string> names;
  for (const Pad& pad : pads_) names.push_back(pad.name);
  return names;
}

Pad* Input::CurrentPad() {
  Pad* const used = FindPad(current_pad_);
  // Falls back to the first pad when the current one is gone, so the result is null only when
  // there are no pads.
  return used || pads_.empty() ? used : &pads_.front();
}

Pad* Input::FindPad(int number) {
  const auto found = std::ranges::find(pads_, number, &Pad::number);
  return found == pads_.end() ? nullptr : &*found;
}

bool Input::Apply(const event::PadAdded& event) {
  // Pad 0 would write into the any-pad slots, and a number above kMostPads would give codes from
  // kCodes upwards.
  if (event.pad < 1 || event.pad > key::kMostPads) return true;
  if (Pad* known = FindPad(event.pad)) {
    known->name = event.name;
    device_changed(*known, DeviceChangeKind::kRenamed);
    return true;
  }
  // Keeps pads_ in order of number, whatever order the pads arrive in.
  const auto place = std::ranges::lower_bound(pads_, event.pad, {}, &Pad::number);
  current_pad_ = event.pad;
  device_changed(*pads_.insert(place, {event.pad, event.name}), DeviceChangeKind::kAdded);
  return true;
}

bool Input::Apply(const event::PadRemoved& event) {
  const auto found = std::ranges::find(pads_, event.pad, &Pad::number);
  if (found == pads_.end()) return true;
  // Moved out before the erase, because its number and name are still needed below.
  const Pad gone = std::move(*found);
  pads_.erase(found);
  for (int button = 0; button < key::kPadButtons; ++button)
    held_[key::PadButton(button, gone.number)] = false;
  // Comes after the erase and the clearing, so a button stays held for "any pad" only if a
  // remaining pad holds it.
  RefreshAnyPad();
  device_changed(gone, DeviceChangeKind::kRemoved);
  return true;
}

bool Input::Apply(const event::PadButton& event) {
  if (!FindPad(event.pad) || event.button < 0 || event.button >= key::kPadButtons) return true;
  if (!SetHeld(key::PadButton(event.button, event.pad), event.down)) return false;
  current_pad_ = event.pad;
  RefreshAnyPad();
  return true;
}

bool Input::Apply(const event::PadMove& event) {
  if (Pad* pad = FindPad(event.pad)) {
    pad->axes[static_cast<size_t>(event.axis)] = std::clamp(event.value, -1.f, 1.f);
    // A stick coming back to rest does not make its pad the current one.
    if (event.value != 0) current_pad_ = event.pad;
  }
  return true;
}

void Input::RefreshAnyPad() {
  for (int button = 0; button < key::kPadButtons; ++button) {
    held_[key::PadButton(button)] = std::ranges::any_of(
        pads_, [&](const Pad& pad) { return IsHeld(key::PadButton(button, pad.number)); });
  }
}

}  // namespace engine

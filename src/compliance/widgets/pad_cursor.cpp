// A pad has no pointer, so over the kit's windows a ring walks from control to control instead.

#include <cmath>

#include "compliance/windows/window.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/picking.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "framework/input/input_manager.h"

namespace compliance {
namespace {

using framework::InputManager;

/// How far a stick or the direction pad has to be pushed to move the ring.
constexpr float kPush = 0.5f;
/// Between two steps while it is held, in seconds of real time: the kit's windows can stop the game's clock.
constexpr double kRepeat = 0.2;
/// Room between a control and the ring, in design pixels.
constexpr float kMargin = 20;
/// Design pixels that the right stick scrolls in a second.
constexpr float kScrollSpeed = 900;
constexpr int kConfirm = key::PadButton(0);

bool IsTarget(Object& object) {
  if (!object.IsActive()) return false;
  if (const Button* button = object.TryGet<Button>()) return button->interactable;
  return object.TryGet<Toggle>() || object.TryGet<InputField>();
}

/// What the pad can reach in a window, in the order of the tree: top to bottom, as the templates are written.
std::vector<Object*> TargetsIn(Object& window) {
  std::vector<Object*> targets;
  const CanvasGroup* group = window.TryGet<CanvasGroup>();
  if (group && !group->pressable) return targets;
  window.Walk([&](Object& object) {
    if (IsTarget(object)) targets.push_back(&object);
  });
  return targets;
}

/// Less than this counts as the stick at rest.
constexpr float kDeadZone = 0.2f;

/// Straight from the device, since the input layer's maps name only some of the pad's axes.
float AxisOf(const char* name) {
  const float value = Shared<Input>().Axis(name);
  return std::abs(value) < kDeadZone ? 0 : value;
}

/// -1, 0 or 1: which way the left stick, the arrow keys or the direction pad point, down and right onward.
int Pushed() {
  const float across = AxisOf("Horizontal") + AxisOf("6th Axis");
  const float up = AxisOf("Vertical") + AxisOf("7th Axis");
  if (across > kPush || up < -kPush) return 1;
  if (across < -kPush || up > kPush) return -1;
  return 0;
}

void Press(Object& target) {
  if (Button* button = target.TryGet<Button>()) return button->Click();
  if (Toggle* toggle = target.TryGet<Toggle>()) return toggle->Set(!toggle->on);
  if (InputField* field = target.TryGet<InputField>()) field->Focus();
}

}  // namespace

/// Shows a ring around one control of the current window once a pad is used, and hides it when the mouse
/// moves. The sticks and the direction pad move it, the south button presses what it is on, and the right
/// stick scrolls the window's text.
struct AntiPadCursor : Component {
  Link ring;
  FIELDS(ring)

  void OnFrame() override {
    AntiWindow* window =
        Windows().CurrentWindow() ? dynamic_cast<AntiWindow*>(Windows().CurrentWindow()) : nullptr;
    FollowDevice();
    const std::vector<Object*> targets = window ? TargetsIn(window->Self()) : std::vector<Object*>{};
    if (!window || &window->Self() != window_ || targets.empty()) chosen_ = 0;
    window_ = window ? &window->Self() : nullptr;
    if (targets.empty() || !in_use_) return ring->Hide();

    chosen_ = std::min(chosen_, static_cast<int>(targets.size()) - 1);
    const int step = Pushed();
    const double now = Time().real_now;
    if (step == 0) {
      next_step_ = 0;
    } else if (now >= next_step_) {
      next_step_ = now + kRepeat;
      // Typing goes with the ring.
      if (auto* field = targets[chosen_]->TryGet<InputField>()) field->Unfocus();
      chosen_ = (chosen_ + step + static_cast<int>(targets.size())) % static_cast<int>(targets.size());
    }
    Scroll(*window);
    if (InputManager::GetKeyDown(kConfirm)) Press(*targets[chosen_]);
    Surround(*targets[chosen_]);
  }

  int Chosen() const { return chosen_; }

 private:
  /// The pad takes over when it is used, and the mouse when it moves.
  void FollowDevice() {
    const Input& input = Shared<Input>();
    const Vec2 mouse = input.MousePosition();
    if (mouse != last_mouse_) in_use_ = false;
    last_mouse_ = mouse;
    for (int button = 0; button < key::kPadButtons; ++button) {
      if (input.WentDown(key::PadButton(button))) in_use_ = true;
    }
    for (const char* axis : {"Horizontal", "Vertical", "4th Axis", "5th Axis", "6th Axis", "7th Axis"}) {
      if (input.IsMovedByPad(axis) && std::abs(input.Axis(axis)) > kPush) in_use_ = true;
    }
  }

  void Scroll(AntiWindow& window) {
    const float push = AxisOf("5th Axis");
    if (push == 0) return;
    window.Self().ForEach<ScrollView>([&](ScrollView& view) {
      view.ScrollTo(view.Offset() - push * kScrollSpeed * static_cast<float>(Time().real_delta));
    });
  }

  /// Puts the ring around the control, wherever the canvas has placed it.
  void Surround(Object& target) {
    const Box box = BoxOf(target).value_or(Box{});
    Object& parent = ring->Parent();
    const Vec2 low = ScreenToLocal(parent, LocalToScreen(target, box.min));
    const Vec2 high = ScreenToLocal(parent, LocalToScreen(target, box.max));
    ring->SetLocalPosition((low + high) / 2.f);
    ring->Get<Rect>().size = glm::abs(high - low) + 2 * kMargin;
    ring->Get<Image>().color.a = 0.75f + 0.25f * static_cast<float>(std::sin(Time().real_now * 5));
    ring->Show();
  }

  Object* window_ = nullptr;
  int chosen_ = 0;
  bool in_use_ = false;
  Vec2 last_mouse_{-1};
  double next_step_ = 0;
};

COMPONENTS(AntiPadCursor)

}  // namespace compliance

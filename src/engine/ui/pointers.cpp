/*
 * Once a frame, lays out the canvases and then takes each pointer through Dispatch, which picks
 * the object under it and turns what has happened into listener callbacks. What a pointer is in
 * the middle of is kept under its id in a Gesture, which the steps read and update in turn: hover,
 * press, drag, release. The order matters, because a press and a release may come in the same
 * frame, and Release goes by what Press and Drag have left in the record.
 */
#include "engine/ui/pointers.h"

#include "engine/core/application.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/picking.h"

namespace engine {
namespace {

/// How many screen pixels a press may wander and still be a click.
constexpr float kDragThreshold = 8;

PointerEvent EventAt(Vec2 screen) { return {screen, CurrentView().ToWorld(screen)}; }

template <class Listener, class Argument>
void Send(const Link& object, void (Listener::*callback)(Argument), std::type_identity_t<Argument> argument) {
  if (object) object->Tell<Listener>([&](Listener& listener) { (listener.*callback)(argument); });
}

/// A drag climbs the tree of an interface; in the world it stays with the collider's object.
Object* DragListenerFor(const Link& object) {
  const bool climbs = object && object->TryGetAbove<Canvas>();
  for (Object* above = object.get(); above; above = climbs ? above->TryParent() : nullptr) {
    // The callback is empty because only Tell's answer is wanted: whether a listener is there.
    if (above->Tell<DragListener>([](DragListener&) {})) return above;
  }
  return nullptr;
}

}  // namespace

PointerDispatcher::PointerDispatcher() {
  App().Every(Phase::kPointer, [this, &input = Shared<Input>()] {
    for (Canvas* canvas : Canvas::All()) canvas->Arrange();
    for (const Pointer& pointer : input.Pointers()) Dispatch(pointer);
  });
}

void PointerDispatcher::Dispatch(const Pointer& pointer) {
  Gesture& gesture = gestures_[pointer.id];
  const PointerEvent event = EventAt(pointer.position);
  const Link under = PickAt(pointer.position);

  Hover(gesture, under, event);
  if (pointer.went_down) Press(gesture, under, event);
  if (pointer.held || pointer.went_up) Drag(gesture, event);
  if (pointer.went_up) Release(gesture, under, event);

  if (pointer.IsTouch()) {
    // A lifted finger is over nothing any more, so the object it was on gets its exit now.
    if (pointer.went_up) Hover(gesture, nullptr, event);
  } else if (const float notches = Shared<Input>().Wheel().y; notches != 0) {
    Send(DragListenerFor(under), &DragListener::OnWheel, notches);
  }
}

void PointerDispatcher::Hover(Gesture& gesture, const Link& under, const PointerEvent& event) {
  if (gesture.hovered == under) return;
  // The old object hears its exit before the new one hears its enter, and the record is already up
  // to date when either is called.
  Send(std::exchange(gesture.hovered, under), &PointerListener::OnPointerExit, event);
  Send(under, &PointerListener::OnPointerEnter, event);
}

void PointerDispatcher::Press(Gesture& gesture, const Link& under, const PointerEvent& event) {
  Input& input = Shared<Input>();
  const Referent* focus = input.KeyboardFocus();
  // Focus survives only a press on the very object whose InputField holds it.
  if (focus && !(under && under->TryGet<InputField>() == focus)) input.ReleaseKeyboard(*focus);

  // Replaces the whole record, so a new press starts with `dragging` false.
  gesture = {.hovered = under, .pressed = under, .dragged = DragListenerFor(under), .from = event.position};
  Send(under, &PointerListener::OnPointerDown, event);
}

void PointerDispatcher::Drag(Gesture& gesture, PointerEvent event) {
  if (!gesture.dragged || event.position == gesture.from) return;
  if (!gesture.dragging) {
    if (Distance(gesture.from, event.position) < kDragThreshold) return;
    gesture.dragging = true;
    // A button that is scrolled away under the finger lets go, and is not clicked.
    if (gesture.pressed != gesture.dragged) {
      Send(std::exchange(gesture.pressed, nullptr), &PointerListener::OnPointerUp, event);
    }
    // Reports the point of the press, not the current one. For a press at (100, 100), a move to
    // (105, 100) does nothing yet; at (109, 100) the drag begins at (100, 100), and its first
    // OnDrag has a delta of (9, 0), so no movement is lost.
    Send(gesture.dragged, &DragListener::OnDragBegin, EventAt(gesture.from));
  }
  event.delta = event.position - std::exchange(gesture.from, event.position);
  Send(gesture.dragged, &DragListener::OnDrag, event);
}

void PointerDispatcher::Release(Gesture& gesture, const Link& under, const PointerEvent& event) {
  // Only `hovered` outlives the release. The record is reset before the callbacks, which work from
  // the copy.
  const Gesture ended = std::exchange(gesture, {.hovered = under});
  Send(ended.pressed, &PointerListener::OnPointerUp, event);
  if (ended.dragging) {
    Send(ended.dragged, &DragListener::OnDragEnd, event);
  } else if (ended.pressed == under) {
    // A click needs the press and the release on the same object, with no drag in between.
    Send(under, &PointerListener::OnClick, event);
  }
}

AFTER_FIRST_SCENE([] { Shared<PointerDispatcher>(); });

}  // namespace engine

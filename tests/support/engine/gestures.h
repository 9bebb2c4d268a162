#pragma once

#include "engine/input/input.h"
#include "engine/ui/picking.h"
#include "support/engine/stage.h"

namespace testing_support {

/// Lets the events happen, and the frames pass that they take.
inline void Perform(Stage& stage, std::initializer_list<engine::InputEvent> events) {
  engine::Input& input = engine::Shared<engine::Input>();
  for (const engine::InputEvent& event : events) input.Inject(event);
  do stage.Frames();
  while (input.HasPendingEvents());
}

/// Presses the mouse at one screen point and lets go at another.
inline void Drag(Stage& stage, engine::Vec2 from, engine::Vec2 to) {
  using namespace engine::event;
  Perform(stage, {MouseMove{from}, MouseButton{0, true}, MouseMove{to}, MouseButton{0, false}});
}

/// Clicks where a point of the object's own space shows, whatever lies there.
inline void ClickOn(Stage& stage, const engine::Object& object, engine::Vec2 local = {0, 0}) {
  const engine::Vec2 point = engine::LocalToScreen(object, local);
  Drag(stage, point, point);
}

/// Clicks at a point of the screen, all in one frame, and gives the game that long to answer.
inline void ClickAt(Stage& stage, engine::Vec2 point, float answer = 0.5f) {
  using namespace engine::event;
  engine::Input& input = engine::Shared<engine::Input>();
  for (const engine::InputEvent& event :
       {engine::InputEvent(MouseMove{point}), engine::InputEvent(MouseButton{0, true}),
        engine::InputEvent(MouseButton{0, false})}) {
    input.Inject(event);
  }
  stage.Run(answer);
}

/// Waits until the object can be pressed, gives a hint that has just come `settle` seconds to take clicks,
/// and clicks where it is drawn.
inline void ClickWhenPressable(Stage& stage, engine::Object& object, float settle = 0.4f,
                               float answer = 0.5f) {
  ASSERT_TRUE(stage.RunUntil([&] { return engine::PressPointOf(object).has_value(); }, 10)) << object.Path();
  stage.Run(settle);
  ClickAt(stage, engine::PressPointOf(object).value(), answer);
}

}  // namespace testing_support

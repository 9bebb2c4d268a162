#pragma once

#include "engine/core/object.h"
#include "engine/graphics/drawable.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// A window, the size of its object's Rect, on something taller. The wheel and dragging move it.
struct ScrollView : Component, DragListener, DrawGroup {
  /// A child, whose height is that of its text, or else of its Rect or picture.
  Link content;
  /// A child that travels down the view's height to show how far it is scrolled; hidden when all fits.
  Link thumb;
  FIELDS(content, thumb)

  /// How far the content's top is above the view's, from 0 to Range().
  float Offset() const { return offset_; }
  float Range() const;
  void ScrollTo(float offset);
  void ScrollToTop() { ScrollTo(0); }

  void Apply(DrawContext& context) const override { context.clip = ClipBox(); }
  void OnFrame() override { ScrollTo(offset_); }
  void Check() const override;
  void OnDragBegin(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnWheel(float notches) override;

 private:
  Box ClipBox() const;
  Box ContentBox() const;

  float offset_ = 0;
  /// How far the content moves for each pixel of the drag.
  float drag_rate_ = 1;
};

}  // namespace engine

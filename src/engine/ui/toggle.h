#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// A tick box.
struct Toggle : Component, PointerListener {
  bool on = false;
  /// Shown while it is on.
  Link mark;
  FIELDS(on, mark)

  Signal<bool> changed;

  /// Raises `changed` if that is news.
  void Set(bool value);

  void OnActivate() override { Set(on); }
  void OnClick(const PointerEvent&) override { Set(!on); }
};

}  // namespace engine

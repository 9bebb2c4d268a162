#pragma once

#include "engine/text/label.h"
#include "framework/base/framework.h"

namespace compliance {

using namespace engine;

/// Colours a button's words by whether it can be used.
struct AntiButtonLabel : Component {
  Ref<Label> text;
  Color normalColor = kWhite, disableColor = kWhite;
  FIELDS(text, normalColor, disableColor)

  void Normal() { UpdateLabelState(false); }
  void Disable() { UpdateLabelState(true); }
  void UpdateLabelState(bool disable) { text->color = disable ? disableColor : normalColor; }
};

}  // namespace compliance

#pragma once

#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// Fills a label from the interface table, in the font of the current language.
struct showText : Component {
  Link _textObject;
  std::string _num;
  std::string _text;
  FIELDS(_textObject, _num, _text)

  void OnActivate() override { _OnEn(); }
  void Check() const override { CheckTextId(kUiTable, _num); }

  void _OnEn();
};

}  // namespace interface

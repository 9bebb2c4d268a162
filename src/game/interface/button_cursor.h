#pragma once

#include "game/stagecraft/stagecraft.h"

namespace interface {

using namespace stagecraft;

/// Lets a pad walk a highlight along a row or a column of UI_Buttons, and press the chosen one.
struct UI_buttonController : Component {
  std::vector<Link> _button;
  int _choose = 0;
  Link _buttonChoosePic;
  /// True for a row.
  bool _HorizontalOrVertical = false;
  FIELDS(_button, _choose, _buttonChoosePic, _HorizontalOrVertical)

  /// Whether the highlight may move.
  bool _CanControl = true;

  void OnActivate() override;
  void OnFrame() override;

  /// Shows the highlight on the chosen button if a pad is in use, and hides it otherwise.
  void _start();

 private:
  void Move(int step);
  /// Shows the highlight where the choice is, without moving it.
  void Reveal();
  Routine _IECD();

  bool _ControlCD = false;
};

}  // namespace interface

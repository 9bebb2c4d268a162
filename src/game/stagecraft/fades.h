#pragma once

#include "game/stagecraft/stagecraft.h"

namespace stagecraft {

/// Fades everything that is drawn at and below an object, in steps of 0.03 s.
struct Fade : Component {
  Link _alphaObject;
  /// Alpha per step.
  float _speed = 0.1f;
  float _max = 1, _mini = 0;
  float _alpha = 0;

 protected:
  void Apply(float alpha);
  Routine Rise();
  Routine Fall();
};

/// Fades in, out, or both; once or in a loop.
struct en_alphaShowHide : Fade {
  float _waitingTime = 0;
  bool _show = false, _hide = false, _loop = false;
  float _showWaiting = 0, _hideWaiting = 0;
  bool _hideAlphaObject = false;
  FIELDS(_alphaObject, _waitingTime, _show, _hide, _loop, _showWaiting, _hideWaiting, _speed, _max, _mini,
         _hideAlphaObject, _alpha)
  ACTIONS(&en_alphaShowHide::_IE_hide)

  void OnActivate() override;
  void OnDeactivate() override { StopAllRoutines(); }

  Routine _IE_showAndHide();
  /// Turns opaque at once and fades away.
  Routine _IE_hide();
};

/// Makes the screen black, until the next FadeFromBlack.
void CutToBlack();
void FadeFromBlack();

}  // namespace stagecraft

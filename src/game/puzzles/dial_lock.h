#pragma once

#include "engine/graphics/sprite.h"
#include "game/puzzles/puzzle.h"

namespace puzzles {

/// A combination lock of digit dials. Each child is a dial, with the faces "pic1" and "pic2" and an "arrow"
/// that holds its two click arrows. The sibling "close" is its close button.
struct s6_safeCase : Puzzle {
  /// In the ticket office, 0 stands for the number that was drawn for this game.
  int _correctCode = 0;
  std::vector<Sprite> _numSprite;
  /// For the pad: the dials stand side by side, and not one above the other.
  bool _HorizontalOrVertical = false;
  std::vector<int> _codes{0, 0, 0};
  Link _showObject, _sound1;
  float _clickWaitingTime = 0.3f;
  /// Rolls each new digit in from so far away: a higher digit from there, a lower one from the other side.
  bool _rollPic = false;
  Vec2 _picDistance{0};
  FIELDS(_correctCode, _numSprite, _HorizontalOrVertical, _codes, _showObject, _sound1, _clickWaitingTime,
         _rollPic, _picDistance)

  int _nowChooseCode = 0;
  bool _success = false;

  void _chooseNext() { Choose(1); }
  void _chooseLast() { Choose(-1); }
  /// The digit before, and the digit after.
  void _codeAdd() { Turn(-1); }
  void _codeReduce() { Turn(1); }
  void _showArrow() const { ShowArrows(_arrow, _nowChooseCode); }

  void FindParts() override;
  void OnFirstFrame() override;
  void OnOpen() override;
  void OnPad() override;

 private:
  bool Ready() const { return _canClick && !_success && !_arrow.empty(); }
  int Reading() const;
  void Choose(int step);
  void Turn(int step);
  void Open();
  Routine _IE_canClick();
  Routine _IE_rollPic(int step);

  std::vector<Link> _codePic, _codePic2, _arrow;
  Link _close;
};

}  // namespace puzzles

/*
 * Runs a lock of digit dials from the pad or from its click arrows. Both end in Turn, which
 * changes one entry of _codes, or the pad in Choose, which moves the selection. Either then starts
 * _IE_canClick, which redraws the dials, compares the number and holds off further input for a
 * while.
 */
#include "game/puzzles/dial_lock.h"

#include "engine/graphics/sprite_renderer.h"
#include "game/puzzles/button.h"
#include "game/state/named_cells.h"

namespace puzzles {

void s6_safeCase::FindParts() {
  for (int i = 0; i < std::ssize(_codes); ++i) {
    const Object& dial = Self().Child(i);
    _codePic.emplace_back(dial.Child("pic1"));
    _arrow.emplace_back(dial.Child("arrow"));
    // Looked up just for a rolling lock, so other locks need no second face.
    if (_rollPic) _codePic2.emplace_back(dial.Child("pic2"));
  }
  _close = Self().Child("../close");
}

void s6_safeCase::OnFirstFrame() {
  if (_correctCode == 0 && SceneName() == "6") _correctCode = Game()._save_scene[cell::kCashBoxCode];
  _showArrow();
}

void s6_safeCase::OnOpen() {
  _nowChooseCode = 0;
  _showArrow();
}

void s6_safeCase::OnPad() {
  // Up and right raise a digit, as the upper arrow does; the other way, the drums are chosen.
  const Way way = StickWay();
  // Stick down goes to the next dial when the dials are stacked, hence the minus.
  const int along = _HorizontalOrVertical ? StepX(way) : -StepY(way);
  const int across = _HorizontalOrVertical ? StepY(way) : StepX(way);
  if (along != 0) along > 0 ? _chooseNext() : _chooseLast();
  if (across != 0) across > 0 ? _codeReduce() : _codeAdd();
}

int s6_safeCase::Reading() const {
  int number = 0;
  // The first dial weighs most: 4, 0, 7 reads 407, and 0, 0, 7 reads 7.
  for (const int digit : _codes) number = number * 10 + digit;
  return number;
}

void s6_safeCase::Choose(int step) {
  if (!Ready()) return;
  _nowChooseCode = Wrap(_nowChooseCode + step, static_cast<int>(_codes.size()));
  Start(&s6_safeCase::_IE_canClick);
}

void s6_safeCase::Turn(int step) {
  if (!Ready()) return;
  ShowIfSet(_sound1);
  // Must start before _IE_canClick, which overwrites the old face that the roll copies.
  if (_rollPic) Start(&s6_safeCase::_IE_rollPic, step);
  int& digit = _codes.at(_nowChooseCode);
  // With ten pictures, a step of -1 from 0 gives 9.
  digit = Wrap(digit + step, static_cast<int>(_numSprite.size()));
  Start(&s6_safeCase::_IE_canClick);
}

void s6_safeCase::Open() {
  for (const Link& arrows : _arrow) {
    for (const int i : {0, 1}) arrows->Child(i).Get<SpriteRenderer>().visible = false;
  }
  _success = true;
  _showObject->Show();
}

Routine s6_safeCase::_IE_canClick() {
  _close->Hide();
  _canClick = false;
  for (size_t i = 0; i < _codes.size(); ++i)
    _codePic[i]->Get<SpriteRenderer>().sprite = _numSprite.at(_codes[i]);
  _showArrow();
  if (Reading() == _correctCode) {
    Open();
    // Leaves before the cool-down, so the close button stays hidden.
    co_return;
  }
  co_await CoolDown(_clickWaitingTime);
  _close->Show();
}

Routine s6_safeCase::_IE_rollPic(int step) {
  // Bound once, so a later choice of dial does not divert this roll.
  Object& coming = *_codePic.at(_nowChooseCode);
  Object& going = *_codePic2.at(_nowChooseCode);
  going.Get<SpriteRenderer>().sprite = coming.Get<SpriteRenderer>().sprite;
  const Vec2 start = _picDistance * static_cast<float>(step);
  const auto place = [&](Vec2 offset) {
    coming.SetLocalPosition(offset);
    going.SetLocalPosition(offset - start);
  };

  place(start);
  while (glm::length(Vec2(coming.LocalPosition())) > 0.03f) {
    co_await Seconds(0.03f);
    // Each tick keeps two thirds of the gap: 0.9, 0.6, 0.4 and so on.
    place(Vec2(coming.LocalPosition()) * (2.f / 3));
  }
  place(Vec2(0));
}

namespace {

struct s6_safeCaseArrow : ButtonOf<s6_safeCase> {
  s6_safeCaseArrow() : ButtonOf(Look::Tint()) {}

  int _arrowNum = 0;
  bool _addOrReduce = false;
  MORE_FIELDS(ButtonOf, _arrowNum, _addOrReduce)

  void OnPress() override {
    s6_safeCase& lock = Manager();
    if (lock._success) return;
    lock._nowChooseCode = _arrowNum;
    // Despite its name, _codeAdd steps to the digit before.
    _addOrReduce ? lock._codeAdd() : lock._codeReduce();
  }
};

COMPONENTS(s6_safeCase, s6_safeCaseArrow)

}  // namespace
}  // namespace puzzles

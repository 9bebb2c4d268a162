// The staff door's ten-key pad. Its code is drawn anew each time the scene is built, and only dusted
// fingerprints tell which keys it uses.

#include <array>

#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/puzzles/button.h"
#include "game/puzzles/keypads.h"

namespace puzzles {
namespace {

constexpr int kEmpty = -1;
constexpr int kKeys = 10;
/// Each code lists its digits in the order of the keys, with 0 last.
constexpr std::array<std::array<int, kCodeDigits>, 5> kStaffCodes{
    {{1, 3, 5, 9}, {2, 4, 8, 9}, {3, 4, 9, 0}, {1, 4, 6, 9}, {2, 6, 7, 0}}};
constexpr float kKeySeconds = 0.15f;

/// Plays a sound object again, even if it has not yet hidden itself since the last time.
void Replay(const Link& sound) {
  if (!sound) return;
  sound->Hide();
  sound->Show();
}

/// Keys 1 to 9 lie in rows of three, with 0 alone below 8.
int KeyAbove(int digit) {
  if (digit == 0) return 8;
  return digit >= 4 ? digit - 3 : digit;
}
int KeyBelow(int digit) {
  if (digit == 0) return 0;
  return digit >= 7 ? 0 : digit + 3;
}

/// The pad. Its siblings "keySelect", "keyDown" and "screenCode" hold a child for each key or place, and
/// "correct", "wrong", "sound1", "sound2" and "close" are its outcomes, sounds and close button.
struct s31_lock : Puzzle {
  /// 0 draws the code; anything else keeps `_correctCode` as the scene gives it.
  int _lockNum = 0;
  std::vector<int> _correctCode{0, 0, 0, 0};
  std::vector<Sprite> _numPic;
  FIELDS(_lockNum, _correctCode, _numPic)

  std::array<int, kCodeDigits> _inputCode{kEmpty, kEmpty, kEmpty, kEmpty};
  int _codeCount = 0;
  int _nowChooseKey = 1;
  Link _keySelectPic, _keyDownPic, _screenCode, _correct, _wrong, _sound1, _sound2, _close;

  /// The code, drawn on first need: the fingerprints may ask before the pad has run.
  const std::vector<int>& Code() {
    if (_lockNum == 0 && !drawn_) {
      const auto& code = kStaffCodes[RandomInt(0, std::ssize(kStaffCodes))];
      _correctCode.assign(code.begin(), code.end());
    }
    drawn_ = true;
    return _correctCode;
  }

  void OnFirstFrame() override { Code(); }

  void FindParts() override {
    const Object& keypad = Self().Parent();
    _keySelectPic = keypad.Child("keySelect");
    _keyDownPic = keypad.Child("keyDown");
    _screenCode = keypad.Child("screenCode");
    _correct = keypad.Child("correct");
    _wrong = keypad.Child("wrong");
    _sound1 = keypad.Child("sound1");
    _sound2 = keypad.Child("sound2");
    _close = keypad.Child("close");
  }

  void Check() const override {
    CheckChildCount(*_keySelectPic, kKeys, "keys");
    CheckChildCount(*_keyDownPic, kKeys, "keys");
    CheckChildCount(*_screenCode, kCodeDigits, "digits");
    if (_numPic.size() != kKeys) throw SceneError("{} pictures for {} digits", _numPic.size(), kKeys);
  }

  // The fingerprints may ask for the code before the first frame, so the reset waits a little.
  void OnOpen() override {
    _canClick = false;
    After(0.02f, &s31_lock::_en);
  }

  void _en() {
    _canClick = true;
    _inputCode.fill(kEmpty);
    _codeCount = 0;
    _nowChooseKey = 1;
    _close->Show();
    for (Object& place : _screenCode->Children()) place.Get<SpriteRenderer>().visible = false;
    ShowHighlight();
  }

  void OnPad() override {
    if (!_canClick) return;
    int key = _nowChooseKey;
    if (const int step = PushedX()) {
      key = Wrap(key + step, kKeys);
    } else if (const int step = PushedY(0.2f)) {
      key = step > 0 ? KeyAbove(key) : KeyBelow(key);
      if (key == _nowChooseKey) return;
    } else {
      if (Pressed(PadButton::kA) && _codeCount < kCodeDigits) Start(&s31_lock::_IE_click);
      return;
    }
    _nowChooseKey = key;
    Start(&s31_lock::_IE_select);
  }

  /// Presses a key from the pointer.
  void Press(int digit) {
    if (!_canClick) return;
    _nowChooseKey = digit;
    Start(&s31_lock::_IE_click);
  }

  Routine _IE_select() {
    Replay(_sound1);
    co_await CoolDown(kKeySeconds);
    ShowHighlight();
  }

  Routine _IE_click() {
    if (_codeCount >= kCodeDigits) co_return;
    const int digit = _nowChooseKey;
    _canClick = false;
    Replay(_sound2);
    HideChildren(*_keySelectPic);
    Object& pressed = _keyDownPic->Child(digit);
    pressed.Show();
    co_await Seconds(kKeySeconds);

    pressed.Hide();
    ShowHighlight();
    PutInFirstEmpty(_inputCode, digit, kEmpty);
    SpriteRenderer& place = _screenCode->Child(_codeCount).Get<SpriteRenderer>();
    place.sprite = _numPic.at(digit);
    place.visible = true;
    if (++_codeCount < kCodeDigits) {
      _canClick = true;
      co_return;
    }

    _close->Hide();
    co_await Seconds(0.5f);
    (std::equal(_inputCode.begin(), _inputCode.end(), Code().begin(), Code().end()) ? _correct : _wrong)
        ->Show();
    co_await Seconds(1);
    Self().Parent().Hide();
    _canClick = true;
  }

 private:
  /// The pad's highlight follows the choice; the pointer needs none.
  void ShowHighlight() const {
    HideChildren(*_keySelectPic);
    if (PadInHand()) _keySelectPic->Child(_nowChooseKey).Show();
  }

  bool drawn_ = false;
};

/// A key, named by its digit.
struct s31_button : ButtonOf<s31_lock> {
  bool Accepts() const override { return Manager()._canClick; }
  void OnPress() override { Manager().Press(Number()); }
};

/// Marks left on the keys of the digits in the code: child d for the key d.
struct s31_fingerprint : Component {
  Ref<s31_lock> _manager;

  void FindParts() override { _manager = Self().Parent().Child("manager").Get<s31_lock>(); }

  void OnActivate() override {
    HideChildren(Self());
    for (const int digit : _manager->Code()) Self().Child(digit).Show();
  }
};

/// Keeps the pad from taking keys while something else is in front of it.
struct s31_lock_cantClick : Component {
  Ref<s31_lock> _lockManager;
  bool _updateCantClick = false;
  /// Gives the pad back its keys when this goes.
  bool _disCanClick = false;
  FIELDS(_lockManager, _updateCantClick, _disCanClick)

  void OnFrame() override {
    if (_updateCantClick) _lockManager->_canClick = false;
  }
  void OnDeactivate() override {
    if (_disCanClick) _lockManager->_canClick = true;
  }
};

COMPONENTS(s31_lock, s31_button, s31_fingerprint, s31_lock_cantClick)

}  // namespace
}  // namespace puzzles

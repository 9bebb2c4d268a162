// The stage door's nine-key pad, whose keeper types its code in front of the player.

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/puzzles/button.h"
#include "game/puzzles/keypads.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

/// None has a 0, since the pad has no such key.
constexpr std::array<int, 10> kStageCodes{1432, 4731, 9326, 1368, 8791, 7824, 3982, 3698, 2379, 5821};
constexpr int kKeys = 9, kColumns = 3;
/// Each key has these two children.
constexpr int kHighlight = 0, kPressedMark = 1;
constexpr float kKeySeconds = 0.2f;

/// The keeper types the code, drawn once in a game, one key at a time.
struct s70_inputPassword : Component {
  /// Has a state "password_1" to "password_9" for each key.
  Link _npc;
  /// Children 0 to 8 show keys 1 to 9 pressed.
  Link _press;
  Link _doneShow;
  FIELDS(_npc, _press, _doneShow)

  void Check() const override { CheckChildCount(*_press, kKeys, "keys"); }

  void OnActivate() override {
    int& code = Game()._save_scene[cell::kStageCode];
    if (code == 0) code = kStageCodes[RandomInt(0, std::ssize(kStageCodes))];
    Start(&s70_inputPassword::_IE);
  }

  Routine _IE() {
    co_await Seconds(0.5f);
    for (const char key : std::to_string(Game()._save_scene[cell::kStageCode])) {
      const int digit = key - '0';
      _npc->Get<Animator>().Play("password_" + std::to_string(digit));
      co_await Seconds(0.3f);
      _press->Child(digit - 1).Show();
      co_await Seconds(1);
    }
    _doneShow->Show();
    Self().Hide();
  }
};

/// The pad. After the fourth key it takes no more until it is opened again.
struct s70_safecase : Puzzle {
  Link _correctShowObject, _wrongShowObject, _closeShowObject;
  /// Keys 1 to 9, in rows of three from the top left.
  Link _button;
  Link _sound_click;
  /// Where the digits typed so far are shown: four places, each with a sprite, and the pictures of the
  /// digits 1 to 9. Without them the pad shows nothing of what was typed.
  Link _screen;
  std::vector<Sprite> _numPic;
  FIELDS(_correctShowObject, _wrongShowObject, _closeShowObject, _button, _sound_click, _screen, _numPic)

  void Check() const override {
    CheckChildCount(*_button, kKeys, "keys");
    if (!_screen) return;
    CheckChildCount(*_screen, kCodeDigits, "places");
    if (_numPic.size() != kKeys) throw SceneError("{} pictures for {} digits", _numPic.size(), kKeys);
  }

  std::array<std::string, kCodeDigits> _code;
  int _nowChoose = 0;

  void OnOpen() override {
    _canClick = false;
    _code.fill("");
    ShowCode();
    _nowChoose = 0;
    After(0.2f, &s70_safecase::_V_OnEn);
  }

  void _V_OnEn() {
    if (PadInHand()) {
      ClearKeys();
      Key(0).Child(kHighlight).Show();
    }
    _canClick = true;
  }

  void _v_canClick() { _canClick = true; }

  /// A key from the pointer, once its digit is in.
  void _v_click() {
    if (!_canClick) return;
    PlaySound(*_sound_click);
    _canClick = false;
    Judge();
  }

  void Type(const std::string& digit) {
    PutInFirstEmpty(_code, digit, std::string());
    ShowCode();
  }

  void Close() {
    Self().Hide();
    _closeShowObject->Show();
  }

  void OnPad() override {
    if (!_canClick) return;
    // The choice runs on from the end of one row to the start of the next, but not off the pad. A stick held
    // against the edge of the pad keeps neither button from working.
    if (const Way way = StickWay(); way != Way::kNone) {
      const int to = _nowChoose + StepX(way) - StepY(way) * kColumns;
      if (to >= 0 && to < kKeys) {
        _nowChoose = to;
        _handle_choose();
      }
    }
    if (Pressed(PadButton::kA)) {
      _handle_click();
    } else if (Pressed(PadButton::kB)) {
      Close();
    }
  }

  void _handle_choose() {
    _canClick = false;
    After(kKeySeconds, &s70_safecase::_v_canClick);
    PlaySound(*_sound_click);
    ClearKeys();
    Key(_nowChoose).Child(kHighlight).Show();
  }

  void _handle_click() {
    _canClick = false;
    PlaySound(*_sound_click);
    Key(_nowChoose).Child(kPressedMark).Show();
    Type(std::to_string(_nowChoose + 1));
    Judge();
  }

 private:
  Object& Key(int index) const { return _button->Child(index); }

  void ShowCode() const {
    if (!_screen) return;
    for (int place = 0; place < kCodeDigits; ++place) {
      auto& shown = _screen->Child(place).Get<SpriteRenderer>();
      shown.visible = !_code[place].empty();
      if (shown.visible) shown.sprite = _numPic.at(std::stoi(_code[place]) - 1);
    }
  }

  void ClearKeys() const {
    for (Object& key : _button->Children()) HideChildren(key);
  }

  void Judge() {
    if (!AreFull(_code, std::string())) {
      After(kKeySeconds, &s70_safecase::_v_canClick);
      return;
    }
    const std::string typed = _code[0] + _code[1] + _code[2] + _code[3];
    (std::stoi(typed) == Game()._save_scene[cell::kStageCode] ? _correctShowObject : _wrongShowObject)
        ->Show();
  }
};

/// A key, named by its digit. The pointer lights it up as it passes.
struct s70_safecaseButton : ButtonOf<s70_safecase> {
  void OnActivate() override {
    ButtonOf::OnActivate();
    HideChildren(Self());
  }
  bool Accepts() const override { return Manager()._canClick; }
  void OnPress() override {
    Self().Child(kPressedMark).Show();
    Manager().Type(_name);
    Manager()._v_click();
  }
  void OnPointerEnter(const PointerEvent&) override { Highlight(true); }
  void OnPointerExit(const PointerEvent&) override { Highlight(false); }

  void Highlight(bool shown) const {
    if (!Puzzle::PadInHand()) Self().Child(kHighlight).SetShown(shown);
  }
};

struct s70_safecaseButtonX : ButtonOf<s70_safecase> {
  bool Accepts() const override { return Manager()._canClick; }
  void OnPress() override { Manager().Close(); }
};

COMPONENTS(s70_inputPassword, s70_safecase, s70_safecaseButton, s70_safecaseButtonX)

}  // namespace
}  // namespace puzzles

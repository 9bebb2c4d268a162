// The watch room's computer: a login by five digits, then a desktop with two windows and a picture viewer.

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "game/puzzles/button.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr size_t kCodeLength = 5;

struct s89_computerManager : Puzzle {
  enum State { kDesktop, kComputerWindow, kFileWindow, kViewer };

  /// The pad's cursor.
  Link _mouse;
  Link _closeButton;
  /// The login screen, and the parent of its digit slots.
  Link _login, _code;
  std::string _loginCode;
  std::array<Sprite, 10> _codePic;
  Link _wrongCodeWindow, _loginSuccessSound;
  /// The children of the viewer's first child are the pictures, in the order of the file icons.
  Link _window_myComputer, _window_myFile, _window_detail;
  Link _sound_click;
  FIELDS(_mouse, _closeButton, _login, _code, _loginCode, _codePic, _wrongCodeWindow, _loginSuccessSound,
         _window_myComputer, _window_myFile, _window_detail, _sound_click)
  ACTIONS(&s89_computerManager::clickShowFileWindow)

  State _state = kDesktop;
  bool _canOperate = true;

  static bool LoggedIn() { return Game()._save_scene[cell::kLoggedIn] == 1; }

  void Check() const override {
    if (_loginCode.size() != kCodeLength || _loginCode.find_first_not_of("0123456789") != std::string::npos)
      throw SceneError("_loginCode must be {} digits", kCodeLength);
    CheckWrites({cell::kLoggedIn});
  }

  void OnOpen() override {
    _canOperate = true;
    Enter(kDesktop);
    _login->SetShown(!LoggedIn());
    Type("");
    _mouse->SetShown(PadInHand());
  }

  void OnFrame() override {
    _mouse->SetShown(PadInHand());
    Puzzle::OnFrame();
  }

  void OnPad() override;

  void _enterCode(int digit) {
    PlaySound(*_sound_click);
    Type(typed_ + std::to_string(digit));
    if (typed_.size() < kCodeLength) return;
    _closeButton->Hide();
    _canOperate = false;
    Start(typed_ == _loginCode ? &s89_computerManager::_IE_correctCode : &s89_computerManager::_IE_wrongCode);
  }

  /// Does what a desktop button of this type does in the present state, which may be nothing.
  void Operate(std::string_view type) {
    if (_state == kDesktop) {
      if (type == "myComputer") Open(kComputerWindow);
      if (type == "myFile") Open(kFileWindow);
    } else if (_state == kComputerWindow) {
      if (type == "closeMyComputer") Enter(kDesktop);
    } else if (_state == kFileWindow) {
      if (type == "closeMyFile") Enter(kDesktop);
      for (int picture = 0; picture < Pictures().ChildCount(); ++picture) {
        if (type == "fileIcon" + std::to_string(picture + 1)) View(picture);
      }
    } else {
      if (type == "closeDetail") Enter(kFileWindow);
      if (type == "detail_left") View(viewed_ - 1);
      if (type == "detail_right") View(viewed_ + 1);
    }
  }

  void clickShowFileWindow() {
    PlaySound(*_sound_click);
    _window_myFile->Show();
  }

 private:
  Routine _IE_correctCode() {
    co_await Seconds(0.5f);
    Type("");
    Game()._save_scene[cell::kLoggedIn] = 1;
    _loginSuccessSound->Show();
    _closeButton->Show();
    _login->Hide();
    _canOperate = true;
  }

  Routine _IE_wrongCode() {
    co_await Seconds(0.5f);
    Type("");
    _wrongCodeWindow->Show();
    co_await Seconds(1);
    _canOperate = true;
    _closeButton->Show();
  }

  /// Puts these digits in the slots, and empties the rest.
  void Type(std::string digits) {
    typed_ = std::move(digits);
    for (size_t slot = 0; slot < kCodeLength; ++slot) {
      _code->Child(static_cast<int>(slot)).Get<SpriteRenderer>().sprite =
          slot < typed_.size() ? _codePic.at(typed_[slot] - '0') : Sprite();
    }
  }

  void Enter(State state) {
    _state = state;
    _window_myComputer->SetShown(state == kComputerWindow);
    _window_myFile->SetShown(state == kFileWindow || state == kViewer);
    _window_detail->SetShown(state == kViewer);
  }

  void Open(State state) {
    PlaySound(*_sound_click);
    Enter(state);
  }

  void View(int picture) {
    viewed_ = Wrap(picture, Pictures().ChildCount());
    ShowOnlyChild(Pictures(), viewed_);
    Open(kViewer);
  }

  Object& Pictures() const { return _window_detail->Child(0); }

  std::string typed_;
  int viewed_ = 0;
};

/// Anything on the screen that can be clicked. A key of the login is of type "code" and named by its digit.
struct s89_button : ButtonOf<s89_computerManager>, ContactListener {
  std::string _buttonType;
  /// Whether its first child lights up when it is clicked, and while it is pointed at.
  bool _isButtonDown = false, _isButtonEnter = false;
  MORE_FIELDS(ButtonOf, _buttonType, _isButtonDown, _isButtonEnter)

  bool _canClick = true;

  void OnActivate() override {
    ButtonOf::OnActivate();
    _canClick = true;
    PointAt(false);
  }

  void OnPress() override { _click(); }
  void OnPointerEnter(const PointerEvent&) override { PointAt(true); }
  void OnPointerExit(const PointerEvent&) override { PointAt(false); }

  void OnTriggerEnter(Collider& other) override {
    if (other.Self().Name() == "mouse") PointAt(true);
  }

  void OnTriggerExit(Collider& other) override {
    if (other.Self().Name() == "mouse") PointAt(false);
  }

  void _click() {
    if (!_canClick || !Manager()._canOperate) return;
    Start(&s89_button::_IE_CD);
    if (Manager().LoggedIn()) {
      Manager().Operate(_buttonType);
    } else if (_buttonType == "code") {
      Manager()._enterCode(Number());
    }
  }

 private:
  Routine _IE_CD() {
    _canClick = false;
    Light();
    co_await Seconds(0.3f);
    _canClick = true;
    Light();
  }

  void PointAt(bool pointed_at) {
    pointed_at_ = pointed_at;
    Light();
  }

  void Light() const {
    if (Self().ChildCount() == 0) return;
    Self().Child(0).SetShown((_isButtonDown && !_canClick) || (_isButtonEnter && pointed_at_));
  }

  bool pointed_at_ = false;
};

void s89_computerManager::OnPad() {
  constexpr float kStep = 0.1f;
  constexpr Vec2 kLow{-2.8f, -2}, kHigh{2.3f, 2.2f};
  const Vec2 push(PushedX(), PushedY());
  Vec2 at = _mouse->Position();
  for (const int axis : {0, 1}) {
    if (push[axis] > 0 ? at[axis] < kHigh[axis] : at[axis] > kLow[axis]) at[axis] += push[axis] * kStep;
  }
  _mouse->MoveTo(at);

  if (!Pressed(PadButton::kA)) return;
  for (const Collider* under : CollidersAt(at)) {
    if (&under->Self() == _mouse.get()) continue;
    if (auto* button = under->Self().TryGet<s89_button>()) button->_click();
    break;
  }
}

// Markers, with no behaviour.
struct s89_button_deskIcon : Component {};
struct s89_button_loginCode : Component {};
struct s89_loginCode : Component {};

COMPONENTS(s89_computerManager, s89_button, s89_button_deskIcon, s89_button_loginCode, s89_loginCode)

}  // namespace
}  // namespace puzzles

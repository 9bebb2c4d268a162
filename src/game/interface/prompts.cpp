#include <cmath>
#include <numbers>

#include "engine/physics/collider.h"
#include "engine/scene/builder.h"
#include "engine/scene/check.h"
#include "engine/ui/pointer_listener.h"
#include "game/stagecraft/stagecraft.h"
#include "game/state/controls.h"

namespace interface {

using namespace stagecraft;

namespace {

/// What the stick and the buttons said this frame about a prompt.
enum class Answer { kNone, kRight, kWrong };

/// The six buttons that a prompt can ask for, in the order of the prompt's kinds.
constexpr std::array kPromptButtons{PadButton::kA, PadButton::kB,          PadButton::kX,
                                    PadButton::kY, PadButton::kLeftBumper, PadButton::kRightBumper};

/// A sign of a stick direction: right answers, the opposite way fails, across says nothing.
Answer StickAnswer(int pushed_way, int asked_way) {
  if (pushed_way == 0) return Answer::kNone;
  return pushed_way == asked_way ? Answer::kRight : Answer::kWrong;
}

/// The asked button answers; any other of the six fails.
Answer ButtonAnswer(size_t asked) {
  for (size_t i = 0; i < kPromptButtons.size(); ++i) {
    if (Pressed(kPromptButtons[i])) return i == asked ? Answer::kRight : Answer::kWrong;
  }
  return Answer::kNone;
}

/// Turns of more than half a circle from one frame to the next are read as the short way round.
float AngleStep(float from, float to) { return std::remainder(to - from, 360.f); }

/// A prompt over a scene object: the player must click it, or give the pad the input that it shows, before
/// its two half rings have run out. Right shows one prepared object, wrong or too late another; either way
/// the prompt hides itself. The three prompt components are this one under their names; `kHidesIdleRings`
/// hides the rings of a prompt that has no countdown.
template <bool kHidesIdleRings>
struct TimedPrompt : Component, PointerListener {
  enum class option1 { none, left, right, up, down };
  enum class option2 {
    none,
    rockerLeft,
    rockerRight,
    rockerUp,
    rockerDown,
    rockerRotate,
    A,
    B,
    X,
    Y,
    LB,
    RB
  };

  option1 _button_click = option1::none;
  option2 _button_controller = option2::none;
  Link _clickShowObject, _wrongShowObject;
  float _countdownTime = 0;
  FIELDS(_button_click, _button_controller, _clickShowObject, _wrongShowObject, _countdownTime)

  Link _loadingR, _loadingL, _clickButtonBg;
  /// Whether the pad may answer.
  bool _canClick = false;

  void OnActivate() override {
    _canClick = false;
    if (!GameManager::_instance()) return;
    // Nothing is asked of the device in hand: the prompt stands there unseen, and waits.
    if (Game().UsesPad() ? PadKind() == option2::none : _button_click == option1::none)
      return HideIfSet(_clickButtonBg);
    // Nearer than the walk areas, as a hint is, so that a click on it is not a walk.
    Self().SetDepth(-2);
    if (_clickShowObject && !Self().template TryGet<CircleCollider>()) {
      Self().template Add<CircleCollider>([](CircleCollider& circle) {
        circle.radius = 1;
        circle.trigger = true;
      });
    }
    if (!_clickButtonBg) _clickButtonBg = Instantiate("UI/clickButton", Self());
    _clickButtonBg->Show();
    ShowPicture();
    SetUpRings();
    turned_ = 0;
    last_stick_.reset();
    _canClick = true;
  }

  void OnPointerDown(const PointerEvent&) override { _v_correct(); }

  void OnFrame() override {
    if (!GameManager::_instance() || !Game().UsesPad() || !_canClick || !_clickShowObject) return;
    switch (ReadPad()) {
      case Answer::kRight:
        return _v_correct();
      case Answer::kWrong:
        return _v_wrong();
      case Answer::kNone:
        return;
    }
  }

  void _v_correct() {
    if (!_clickShowObject) return;
    _clickShowObject->Show();
    Self().Hide();
  }

  void _v_wrong() {
    ShowIfSet(_wrongShowObject);
    Self().Hide();
  }

  Routine _IE_countdown() {
    const float time = _countdownTime;
    const int steps = static_cast<int>(25 * time);
    co_await Seconds(0.01f);
    for (Object* ring : {_loadingR.get(), _loadingL.get()}) {
      for (int i = 0; i < steps; ++i) {
        ring->Turn(-7.2f / time);
        co_await Seconds(0.02f);
      }
      ring->SetLocalAngle(-180);
    }
    _canClick = false;
    co_await Seconds(0.1f);
    _v_wrong();
  }

 private:
  /// What the pad is asked for. A prompt drawn for the pointer alone asks the stick for the same direction,
  /// so that a player on the pad is never left with a prompt that only a mouse could answer.
  option2 PadKind() const {
    if (_button_controller != option2::none) return _button_controller;
    constexpr std::array kStickForPointer{option2::none, option2::rockerLeft, option2::rockerRight,
                                          option2::rockerUp, option2::rockerDown};
    return kStickForPointer[static_cast<size_t>(_button_click)];
  }

  void ShowPicture() {
    Object& pictures = _clickButtonBg->Child("scale/pic");
    for (Object& group : pictures.Children()) HideChildren(group);
    if (!Game().UsesPad()) {
      Object& picture = pictures.Child(fmt::format("click/{}", NameOf(_button_click)));
      picture.Show();
      ShowOnlyChild(picture, Game()._controlType);
      return;
    }
    Object& picture = pictures.Child(fmt::format("controller/{}", NameOf(PadKind())));
    picture.Show();
    if (PadKind() >= option2::A) ShowOnlyChild(picture, Game()._controllerType);
  }

  void SetUpRings() {
    if (!_loadingR) {
      _loadingR = _clickButtonBg->Child("scale/lodingR/loading");
      _loadingL = _clickButtonBg->Child("scale/lodingL/loading");
    }
    _loadingR->SetLocalAngle(0);
    _loadingL->SetLocalAngle(0);
    const bool counting = _countdownTime > 0;
    if (kHidesIdleRings) {
      _loadingR->Parent().SetShown(counting);
      _loadingL->Parent().SetShown(counting);
    }
    if (counting) Start(&TimedPrompt::_IE_countdown);
  }

  Answer ReadPad() {
    const option2 kind = PadKind();
    switch (kind) {
      case option2::rockerLeft:
        return StickAnswer(PushedX(), -1);
      case option2::rockerRight:
        return StickAnswer(PushedX(), 1);
      case option2::rockerUp:
        return StickAnswer(PushedY(), 1);
      case option2::rockerDown:
        return StickAnswer(PushedY(), -1);
      case option2::rockerRotate:
        return ReadTurn();
      case option2::none:
        return Answer::kNone;
      default:
        return ButtonAnswer(static_cast<size_t>(kind) - static_cast<size_t>(option2::A));
    }
  }

  /// A whole turn of the stick, either way round, held out past the dead zone.
  Answer ReadTurn() {
    const Vec2 stick = Stick();
    if (glm::length(stick) < 0.5f) return Answer::kNone;
    const float angle = std::atan2(stick.y, stick.x) * 180 / std::numbers::pi_v<float>;
    if (last_stick_) turned_ += AngleStep(*last_stick_, angle);
    last_stick_ = angle;
    return std::abs(turned_) >= 360 ? Answer::kRight : Answer::kNone;
  }

  float turned_ = 0;
  std::optional<float> last_stick_;
};

struct clickButton : TimedPrompt<false> {};
struct showControllerButtonPic : TimedPrompt<false> {};
struct showButton : TimedPrompt<true> {};

COMPONENTS(clickButton, showControllerButtonPic, showButton)
TEMPLATE_PARTS("UI/clickButton", "scale/pic", "scale/lodingR/loading", "scale/lodingL/loading");

}  // namespace
}  // namespace interface

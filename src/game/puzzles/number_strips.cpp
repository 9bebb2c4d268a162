// The trunk's lock: four endless strips of digits, which slide for as long as an arrow or the stick is held,
// and come to rest on the next whole digit once it is let go, so that a short press turns one digit.

#include <algorithm>
#include <array>
#include <optional>

#include "game/puzzles/button.h"

namespace puzzles {
namespace {

constexpr int kStrips = 4;
constexpr float kUnitsPerSecond = 1.8f;
/// A strip that was let go runs on to its next digit faster than it slides.
constexpr float kSettlingSpeed = 2 * kUnitsPerSecond;
/// Closer than this to the middle of the window, a digit is there already.
constexpr float kAtRest = 1e-3f;

/// A stretch of a strip's local height.
struct Span {
  float low, high;
  constexpr bool Holds(float height) const { return height > low && height < high; }
};

/// A strip that leaves one end of its travel comes back at the other.
constexpr Span kTravel{-2.95f, 7};
constexpr std::array<Span, kStrips> kOpensAt{{{0.4f, 0.85f}, {5.4f, 5.85f}, {2.4f, 2.85f}, {-1.6f, -1.15f}}};

struct s27_boxBig : Puzzle {
  /// Each strip's pair of arrows.
  std::vector<Link> _arrow;
  std::array<Link, kStrips> _code;
  /// The click of choosing a strip, and an object that is shown while one slides.
  Link _sound1, _sound2;
  Link _successShow;
  FIELDS(_arrow, _code, _sound1, _sound2, _successShow)

  void Check() const override {
    if (_arrow.size() != kStrips)
      throw SceneError("{} pairs of arrows for {} strips", _arrow.size(), kStrips);
  }

  int _nowChooseCode = 0;
  bool _success = false;
  bool _button_Up = false, _button_Down = false;

  void OnOpen() override {
    _button_Up = _button_Down = false;
    settling_ = 0;
    _nowChooseCode = 0;
    ShowArrows(_arrow, _nowChooseCode);
  }

  /// A press owes its strip a digit's turn that way, however short it is.
  void Owe(int strip, int way) {
    settling_ = way;
    settling_strip_ = strip;
  }

  void OnFrame() override {
    if (_success) {
      // The strip that opened it comes to rest on its digit all the same.
      if (settling_ != 0) Settle();
      return;
    }
    const int push = _canClick ? ReadControls() : 0;
    bool moved = push != 0;
    if (moved) {
      Owe(_nowChooseCode, push);
      Slide(*_code.at(_nowChooseCode), push, kUnitsPerSecond * Time().delta);
    } else if (settling_ != 0) {
      moved = Settle();
    }
    ShowArrows(_arrow, _nowChooseCode);
    _success = IsSolved();
    _sound2->SetShown(moved && !_success);
    if (_success) _successShow->Show();
  }

  /// Lets the stick choose a strip, and answers which way the chosen one is pushed: 1 up, -1 down.
  int ReadControls() {
    if (!PadInHand()) return _button_Up ? 1 : -int{_button_Down};
    if (const int step = PushedX()) {
      _nowChooseCode = std::clamp(_nowChooseCode + step, 0, kStrips - 1);
      Start(&s27_boxBig::_IE_canClick);
    }
    return PushedY();
  }

  Routine _IE_canClick() {
    PlaySound(*_sound1);
    co_await CoolDown(0.3f);
  }

  /// Carries the strip that was let go on to the nearest digit ahead of it, which is one whole digit on from
  /// where a press that never moved it began; answers whether it moved.
  bool Settle() {
    Object& strip = *_code.at(settling_strip_);
    const int way = settling_;
    const float at = strip.LocalPosition().y;
    std::optional<float> ahead;
    for (const Object& digit : strip.Children()) {
      // How far the strip goes until this digit sits in the middle of the window.
      const float distance = static_cast<float>(-way) * (at + digit.LocalPosition().y);
      if (distance > kAtRest && (!ahead || distance < *ahead)) ahead = distance;
    }
    if (!ahead) {
      settling_ = 0;
      return false;
    }
    const float step = kSettlingSpeed * Time().delta;
    if (*ahead <= step) settling_ = 0;
    Slide(strip, way, std::min(*ahead, step));
    return true;
  }

  static void Slide(Object& strip, int push, float distance) {
    strip.MoveTo(Vec2(strip.Position()) + Vec2(0, push * distance));
    const Vec3 at = strip.LocalPosition();
    if (at.y < kTravel.low) strip.SetLocalPosition(Vec2(at.x, kTravel.high));
    if (at.y > kTravel.high) strip.SetLocalPosition(Vec2(at.x, kTravel.low));
  }

  bool IsSolved() const {
    return std::ranges::equal(
        kOpensAt, _code, [](Span span, const Link& strip) { return span.Holds(strip->LocalPosition().y); });
  }

  /// The way that the strip last moved is still owed a digit: 1 up, -1 down, 0 at rest.
  int settling_ = 0;
  int settling_strip_ = 0;
};

struct s27_bigBoxButton : ButtonOf<s27_boxBig> {
  s27_bigBoxButton() : ButtonOf(Look::Tint()) {}

  /// Its strip.
  int _num = 0;
  /// True for up.
  bool _upOrDown = false;
  MORE_FIELDS(ButtonOf, _num, _upOrDown)

  void OnPress() override {
    Manager()._nowChooseCode = _num;
    Manager().Owe(_num, _upOrDown ? 1 : -1);
    HeldFlag() = true;
  }
  void OnRelease() override { HeldFlag() = false; }

  bool& HeldFlag() const { return _upOrDown ? Manager()._button_Up : Manager()._button_Down; }
};

COMPONENTS(s27_boxBig, s27_bigBoxButton)

}  // namespace
}  // namespace puzzles

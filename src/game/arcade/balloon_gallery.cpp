#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "game/puzzles/button.h"
#include "game/puzzles/dial_lock.h"

namespace arcade {
namespace {

using namespace puzzles;

constexpr std::array kCodes{5687, 5824, 3124, 5106, 3205, 4183, 6581, 3518, 1235, 2713};
/// The balloons that carry the digits, thousands first.
constexpr std::array<std::array<int, 4>, 2> kLayouts{{{4, 17, 13, 0}, {6, 14, 2, 8}}};

/// Five shots at a wall of balloons, four of which show the code of a dial lock.
struct s28_gunControl : Puzzle {
  Link _aim, _gun, _gunRotate, _firePosition, _allBalloon, _overShow, _closeButton;
  Ref<s6_safeCase> _safeCaseCode;
  std::array<Sprite, 10> _codePic;
  std::vector<Link> _bullet, _bulletIcon;
  /// The booth as the scene shows it: a picture for each balloon, in the same order, gone once it bursts.
  Link _booth;
  /// Tags that show the lock's dials, a slot for each digit, thousands first: a digit comes onto them as its
  /// balloon is hit, and all four at the end of the round.
  std::vector<Link> _tally;
  FIELDS(_aim, _gun, _gunRotate, _firePosition, _allBalloon, _overShow, _closeButton, _safeCaseCode, _codePic,
         _bullet, _bulletIcon, _booth, _tally)

  int _bulletCount = 0;
  /// The code's digits, thousands first, and the balloon that shows each.
  std::array<int, 4> _codeNum{}, _codePosition{};

  /// A cork for each shot, and an icon for each cork; the balloons are as many as the layouts need.
  void Check() const override {
    if (_bullet.empty() || _bulletIcon.size() != _bullet.size()) {
      throw SceneError("the gallery has {} corks and {} icons of corks", _bullet.size(), _bulletIcon.size());
    }
    for (const auto& layout : kLayouts) {
      for (const int balloon : layout) {
        if (balloon >= _allBalloon->ChildCount()) throw SceneError("the gallery has no balloon {}", balloon);
      }
    }
  }

  void OnOpen() override {
    _bulletCount = static_cast<int>(_bullet.size());
    _closeButton->Hide();
    for (const Link& icon : _bulletIcon) icon->Show();
    // A cork that was still falling when the gallery closed lost its routine with it.
    for (const Link& bullet : _bullet) Settle(*bullet);
    _aim->SetPosition(Vec3(0));
    int code = _safeCaseCode->_correctCode = kCodes[RandomInt(0, kCodes.size())];
    for (int place = 3; place >= 0; --place, code /= 10) _codeNum[place] = code % 10;
    _codePosition = kLayouts[RandomInt(0, kLayouts.size())];
    for (Object& balloon : _allBalloon->Children()) balloon.Child(0).Child(1).Hide();
    if (_booth) {
      for (Object& balloon : _booth->Children()) balloon.Show();
    }
    for (const Link& tag : _tally) {
      for (Object& slot : tag->Children()) {
        slot.Child(0).SetLocalPosition(Vec2(0));
        slot.Child(0).Hide();
      }
    }
    for (int place = 0; place < 4; ++place) {
      Object& digit = _allBalloon->Child(_codePosition[place]).Child(0).Child(1);
      digit.Get<SpriteRenderer>().sprite = _codePic[_codeNum[place]];
      digit.Show();
    }
  }

  void OnDeactivate() override {
    if (_bulletCount == 0) ShowIfSet(_overShow);
  }

  void OnPad() override {
    Aim(StickWay());
    if (Pressed(PadButton::kA)) _shot();
  }

  /// However short a press of an arrow, the cross-hair goes at least this far.
  static constexpr float kStep = 0.35f;

  void Aim(Way way) { Aim(way, 6 * Time().delta); }

  void Aim(Way way, float distance) {
    const Vec2 at = _aim->Position(), step = Step(way) * distance;
    if ((step.x > 0 && at.x < 8) || (step.x < 0 && at.x > -5.3f) || (step.y > 0 && at.y < 3.5f) ||
        (step.y < 0 && at.y > -1.2f))
      _aim->MoveTo(at + step);
  }

  void _shot() {
    if (!_canClick || _bulletCount <= 0) return;
    _gun->Get<Animator>().Play("shot");
    Start(&s28_gunControl::_IE_canClick);
  }

  Object& FreeBullet() const {
    for (const Link& bullet : _bullet) {
      if (!bullet->IsActive()) return *bullet;
    }
    return *_bullet.at(0);
  }

  Routine _IE_canClick() {
    _canClick = false;
    --_bulletCount;
    Object& bullet = FreeBullet();
    bullet.Show();
    bullet.SetLocalAngle(_gunRotate->LocalAngle() - 90);
    const Vec2 muzzle = _firePosition->Position(), aimed = _aim->Position();
    for (const float share : {1.f / 3, 2.f / 3}) {
      bullet.MoveTo(glm::mix(muzzle, aimed, share));
      co_await Seconds(0.05f);
    }
    const Vec2 target = _aim->Position();
    bullet.MoveTo(target);
    if (const Collider* hit = LineCast(target, target); hit && hit->Self().Name() == "ballonCollider") {
      Burst(hit->Self().Parent());
      bullet.Hide();
    } else {
      Start(&s28_gunControl::_IE_bulletFall, &bullet);
    }
    _bulletIcon.at(_bulletCount)->Hide();
    co_await Seconds(1);
    _canClick = _bulletCount > 0;
    if (_canClick) co_return;
    for (int place = 0; place < 4; ++place) Tally(place);
    _closeButton->Show();
  }

  void Burst(Object& balloon) {
    balloon.Get<Animator>().Play("blast");
    const int index = balloon.IndexInParent();
    if (_booth && index < _booth->ChildCount()) _booth->Child(index).Hide();
    for (int place = 0; place < 4; ++place) {
      if (_codePosition[place] != index) continue;
      Tally(place);
      Start(&s28_gunControl::_IE_flyDigit, place, Vec2(balloon.Position()));
    }
  }

  /// The digit of a balloon that burst flies from it down to its slot.
  Routine _IE_flyDigit(int place, Vec2 from) {
    constexpr int kSteps = 15;
    for (int step = 1; step <= kSteps; ++step) {
      for (const Link& tag : _tally) {
        Object& slot = tag->Child(place);
        const Vec3 to = slot.Position();
        const float share = static_cast<float>(step) / kSteps;
        slot.Child(0).SetPosition(Vec3(glm::mix(from, Vec2(to), share * share), to.z));
      }
      co_await Seconds(0.03f);
    }
  }

  /// Shows a digit of the code on every tag.
  void Tally(int place) const {
    for (const Link& tag : _tally) {
      Object& digit = tag->Child(place).Child(0);
      digit.Get<SpriteRenderer>().sprite = _codePic[_codeNum[place]];
      digit.Show();
    }
  }

  Routine _IE_bulletFall(Object* bullet) {
    Body& body = bullet->Get<Body>();
    body.gravity_scale = 2;
    body.angular_drag = 0.05f;
    body.velocity += Vec2(_gun->Position().x - bullet->Position().x, 5);
    body.AddTorque(static_cast<float>(RandomInt(-300, 300)));
    co_await Seconds(0.7f);
    Settle(*bullet);
  }

  /// Puts a bullet back in the pool, at rest.
  static void Settle(Object& bullet) {
    Body& body = bullet.Get<Body>();
    body.gravity_scale = 0;
    body.velocity = Vec2(0);
    body.angular_drag = 100;
    bullet.Hide();
  }
};

/// Held, an arrow moves the cross-hair on and on; let go before it has gone a step, it finishes the step.
struct s28_gunButton : ButtonOf<s28_gunControl> {
  s28_gunButton() : ButtonOf(Look::Tint()) {}

  void OnPress() override {
    from_ = Manager()._aim->Position();
    Repeat();
  }
  void OnRepeat() override { _name == "shot" ? Manager()._shot() : Manager().Aim(Points()); }
  void OnRelease() override {
    if (_name == "shot") return;
    const float gone = glm::dot(Vec2(Manager()._aim->Position()) - from_, Step(Points()));
    if (gone < s28_gunControl::kStep) Manager().Aim(Points(), s28_gunControl::kStep - gone);
  }

 private:
  Vec2 from_{0};
};

COMPONENTS(s28_gunControl, s28_gunButton)

}  // namespace
}  // namespace arcade

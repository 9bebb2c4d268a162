/*
 * Moves a zombie round its waypoints and handles its hits. Revive restores its health and starts
 * _IE_path, which calls WalkTo for each waypoint in turn. Halt stops those routines, both for a
 * pause and for death.
 */
#include "game/arcade/maze_zombie.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"

namespace arcade {
namespace {

constexpr float kAimSeconds = 0.1f;

/// The way that a velocity looks; up and down win, and a crawl changes nothing.
Way Facing(Vec2 velocity, Way otherwise) {
  constexpr float kCrawl = 0.3f;
  // Tested first, so a velocity of (0.5, 0.4) faces up.
  if (std::abs(velocity.y) > kCrawl) return velocity.y > 0 ? Way::kUp : Way::kDown;
  if (std::abs(velocity.x) > kCrawl) return velocity.x > 0 ? Way::kRight : Way::kLeft;
  return otherwise;
}

}  // namespace

void PoseInMaze(Object& figure, Object& animated, Way facing, bool walking) {
  const std::string side = facing == Way::kUp ? "up" : facing == Way::kDown ? "down" : "left";
  FaceByScale(figure, facing == Way::kRight);
  animated.Get<Animator>().Play(side + (walking ? "Walk" : "Stand"));
}

void s88_zombie::FindParts() {
  _path = Self().Parent().Child(1);
  sound_hit_ = Self().Child("sound_hit");
  hit_colour_ = Self().Child("hitColor/1");
}

void s88_zombie::Revive() {
  // Stops any round still running, so that two never steer one body.
  Halt();
  _HP = kFullHealth;
  ShowDents();
  hit_colour_->Hide();
  _faceTo = Way::kUp;
  Start(&s88_zombie::_IE_path);
}

void s88_zombie::Halt(std::string_view pose) {
  StopAllRoutines();
  Self().Get<Body>().velocity = Vec2(0);
  Self().Get<Animator>().Play(pose);
}

void s88_zombie::TakeHit() {
  --_HP;
  ShowDents();
  if (!Game()._isBanShu) _hitColor();
  PlaySound(*sound_hit_);
  if (!IsAlive()) Halt("dead");
}

void s88_zombie::_hitColor() const { hit_colour_->Show(); }

// With 1 health left, 3 - 1 = 2, so dents 0 and 1 show.
void s88_zombie::ShowDents() const {
  Object* dents = Self().TryChild("dents");
  if (!dents) return;
  // A boot that is down fades with its marks.
  for (int dent = 0; dent < dents->ChildCount(); ++dent)
    dents->Child(dent).SetShown(IsAlive() && dent < kFullHealth - _HP);
}

Routine s88_zombie::_IE_path() {
  co_await Seconds(RandomFloat(1, 3) + kAimSeconds);
  // An empty path ends the routine; looping on it would never reach a wait.
  while (_path->ChildCount() > 0) {
    for (int waypoint = 0; waypoint < _path->ChildCount(); ++waypoint) {
      co_await WalkTo(_path->Child(waypoint).Position());
      co_await Seconds(1 + kAimSeconds);
    }
  }
}

Routine s88_zombie::WalkTo(Vec2 waypoint) {
  Body& body = Self().Get<Body>();
  // At speed 1 a step covers about 0.1 units, so the 0.2 margin is not stepped over.
  while (Distance(Self().Position(), waypoint) > 0.2f) {
    body.velocity = Direction(Self().Position(), waypoint) * _speed;
    _faceTo = Facing(body.velocity, _faceTo);
    PoseInMaze(Self(), Self(), _faceTo, true);
    co_await Seconds(kAimSeconds);
  }
  body.velocity = Vec2(0);
  PoseInMaze(Self(), Self(), _faceTo, false);
}

COMPONENTS(s88_zombie)

}  // namespace arcade

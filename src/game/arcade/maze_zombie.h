#pragma once

#include "game/puzzles/puzzle.h"

namespace arcade {

using namespace puzzles;

/// Shows a figure of the maze standing or walking one way. It is drawn facing left, and mirrored for the
/// right.
void PoseInMaze(Object& figure, Object& animated, Way facing, bool walking);

/// Shuffles round its waypoints, which are the children of its parent's second child.
struct s88_zombie : Component {
  float _speed = 1;
  FIELDS(_speed)

  static constexpr int kFullHealth = 3;
  int _HP = kFullHealth;
  /// Its waypoints, in order: the second child of its parent.
  Link _path;
  /// Its own children: the sound of a hit, and the flash of colour that goes with it.
  Link sound_hit_, hit_colour_;
  Way _faceTo = Way::kUp;

  bool IsAlive() const { return _HP > 0; }

  void FindParts() override;

  void OnActivate() override { Revive(); }
  /// Gives it all its health, and starts its round again from where it stands.
  void Revive();
  /// Ends its round.
  void Halt(std::string_view pose = "downStand");
  void TakeHit();

 private:
  void _hitColor() const;
  /// A boot that has been hit, and walks on, keeps a dent for each pearl: its child "dents" has them.
  void ShowDents() const;
  Routine _IE_path();
  Routine WalkTo(Vec2 waypoint);
};

}  // namespace arcade

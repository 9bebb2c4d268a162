#pragma once

// Barnacle Maze, the game on the keeper's television: past the zombies and a rock to the chest, on nine
// bullets.

#include "game/arcade/maze_zombie.h"

namespace arcade {

inline constexpr int kMazeBullets = 9;
inline constexpr int kMazeRockHits = 4;

struct s88_gameManager : Puzzle {
  /// The start panel.
  Link _start;
  /// A body, whose first child has the animator.
  Link _player;
  /// The pool of bullets, and where they appear.
  Link _playerBullet, _playerfirePosition;
  float _playerSpeed = 2;
  Link _winShowObject;
  /// Each child holds a zombie and its path.
  Link _monster;
  Link _camera;
  Link _UI_dead, _UI_bullet;
  Link _showBlack, _hideBlack;
  Link _sound_shot1, _sound_die, _sound_win;
  /// The pool of hit effects.
  Link _effect_hit;
  Link _map_rock;
  /// Heard when a start or a shot is asked for that cannot be had: while the next pearl is on its way into
  /// the gun, when none is left, or while the game is not yet ready to take input.
  Link notYet;
  /// On the start panel after a lost game: what ended it.
  Link caught;
  /// Where the camera looks while the start panel shows: the entrance and the chest both in sight.
  Vec2 startView{0};
  /// The lowest and the highest point that the camera's middle goes to, so that it shows nothing beyond
  /// the maze.
  Vec2 viewLow{0}, viewHigh{0};
  FIELDS(_start, _player, _playerBullet, _playerfirePosition, _playerSpeed, _winShowObject, _monster, _camera,
         _UI_dead, _UI_bullet, _showBlack, _hideBlack, _sound_shot1, _sound_die, _sound_win, _effect_hit,
         _map_rock, notYet, caught, startView, viewLow, viewHigh)

  bool _gameStart = false, _playerCanMove = false, _canShot = false;
  Way _playerFaceTo = Way::kUp;
  bool _playerWalk = false, _walkButtonDown = false;
  int _bulletNum = kMazeBullets;
  int _rockHP = kMazeRockHits;

  void FindParts() override;
  void Check() const override;
  void OnOpen() override;
  void OnFrame() override;
  void OnPad() override;

  void Steer(Way way);
  /// Starts a game, or shoots in one.
  void Confirm();
  void Close() { Start(&s88_gameManager::_IE_close); }
  void HitRock();
  void HitZombie(s88_zombie& zombie) const;

  Routine _IE_playerDead();
  Routine _IE_win();

 private:
  void _v_start1();
  void _v_start2() { _canClick = true; }
  Routine _IE_gameStart();
  Routine _IE_update();
  Routine _IE_playerShot();
  Routine _IE_close();
  Routine EndWith(const Object& sound, const char* pose);
  void Freeze() { _canClick = _canShot = _playerCanMove = false; }
  /// Space with the keyboard, A with a pad.
  static bool ConfirmPressed();
  void StandStill() const;
  void SetBullets(int count);
  /// The icon of the pearl that fires next, when it shows how it is loaded.
  Object* NextPearl() const;
  void ShowRock() const;
  /// Where the camera's middle goes to follow the figure.
  Vec2 ViewOfDiver() const;

  /// The rock's sounds of a crack, and of the last hits.
  Link rock_cracks_, rock_gives_;
};

}  // namespace arcade

#pragma once

// The game in the cabinet: a cat runs and jumps along the roofs, against the clock. Any mishap starts the run
// again. The backdrops hang from the game's camera, so their local positions are places on the screen.

#include <string_view>

#include "engine/text/label.h"
#include "game/arcade/moving_parts.h"

namespace arcade {

struct s56_gameManager : Puzzle {
  Link _cat, _camera, _bg, _building;
  /// The opening, which brings the cat to its start and shows `_button`.
  Link _startAction;
  Link _catStartPosition;
  Link _sound_jump, _sound_bgm, _sound_dead, _sound_win;
  Link _fireworks, _winText;
  Ref<Label> _timeText_minute, _timeText_second;
  Link _button;
  /// Its children are traps, armed in their state "0".
  Link _trap;
  /// While this is shown, every run begins there.
  Link _test_postiion;
  /// What ended a run, one child for each mishap by its name, such as "edge" for a fall; a game may have
  /// none.
  Link _why;
  FIELDS(_cat, _camera, _bg, _building, _startAction, _catStartPosition, _sound_jump, _sound_bgm, _sound_dead,
         _sound_win, _fireworks, _winText, _timeText_minute, _timeText_second, _button, _trap, _test_postiion,
         _why)

  bool _moveRight = false, _moveLeft = false;
  bool _catOnGround = true, _catIsJumping = false;
  /// The run is live.
  bool _catCanMove = false;
  /// How far the camera was from where it should be.
  float _f = 0;

  /// The cat's body, which meets the roofs as its feet do.
  Ref<BoxCollider> cat_body_;

  void FindParts() override { cat_body_ = _cat->Child("other/catBody").Get<BoxCollider>(); }
  /// It writes that the game is won, and the achievement.
  void Check() const override;
  void OnOpen() override { Start(&s56_gameManager::_IE_start); }
  void OnFrame() override;
  /// The run and the camera go by the physics' steps.
  void OnFixedStep() override;
  void _jump();
  void _exit();
  void _void_reset();
  static void _v_catHurtColor(Object& figure, Color color);
  Routine _IE_start();
  Routine _IE_reStart();
  Routine _IE_timer();
  Routine _IE_canJump();
  Routine _IE_catHurt();
  /// Says for a while what ended the run, by the name of the mishap.
  void SayWhy(std::string_view what);
  Routine _IE_sayWhy();
  Routine _IE_catHurtColor();
  Routine _IE_end();

 private:
  void UnsayWhy() const;
  /// Whether the keyboard or a pad plays, rather than the screen's own keys.
  bool ReadsKeys() const { return _canClick && Game()._controlType != kTouch; }

  void Rewind(Vec3 cat, Vec2 background);
  void GoLive();
  void Scroll();
  void SetSolid(bool solid) const;
  void ShowTime(int seconds) const;
};

}  // namespace arcade

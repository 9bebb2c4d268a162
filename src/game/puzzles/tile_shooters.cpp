// The two machines on which a picture is built by shooting tiles: the key cutter and the robot's remote
// control.

#include <algorithm>

#include "engine/physics/body.h"
#include "game/puzzles/button.h"
#include "game/puzzles/tile_board.h"

namespace puzzles {
namespace {

/// An arrow that runs round a board and shoots tiles into it. The board is empty each time it opens.
struct TileShooter : Puzzle {
  int _nowArrowPosition = 0;
  /// Drawn pointing left.
  Link _arrow;
  /// Their children are the arrow's posts, and the tiles.
  Link _arrowPosition, _square;
  /// The tile in flight.
  Link _squareMove;

  void Check() const override {
    CheckChildCount(*_square, tiles::kTiles, "tiles");
    CheckChildCount(*_arrowPosition, tiles::kPosts, "posts");
  }

  void OnOpen() override {
    _nowArrowPosition = 0;
    HideChildren(*_square);
    _squareMove->Hide();
    _arrow->Show();
    PlaceArrow();
  }

  void OnPad() override {
    if (const Way way = StickWay(); way != Way::kNone) Push(way);
    if (Pressed(PadButton::kA)) _ok();
    if (Pressed(PadButton::kB)) _cancel();
  }

  void Push(Way way) {
    if (!_canClick) return;
    _nowArrowPosition = tiles::Pushed(_nowArrowPosition, way);
    Start(&TileShooter::_IE_canClick);
  }

  void _ok() {
    if (_canClick) Start(&TileShooter::_IE_square);
  }

  void _cancel() {
    if (_canClick) Self().Hide();
  }

 protected:
  static constexpr float kCoolDown = 0.2f;

  virtual void Click() const = 0;
  /// Shoots, and then either ends the puzzle or takes input again.
  virtual Routine _IE_square() = 0;

  /// Sends a tile in from the arrow, if there is room for it.
  Routine Shoot() {
    constexpr float kSpeed = 7, kNear = 0.5f;
    _canClick = false;
    Click();
    const std::optional<int> landing = tiles::Landing(Filled(), _nowArrowPosition);
    if (!landing) co_return;

    Object& tile = _square->Child(*landing);
    _squareMove->Show();
    _squareMove->MoveTo(_arrow->Position());
    // The distance is taken along the line of flight, so a tile that a slow frame has carried past stops too.
    const Vec2 heading = Direction(_squareMove->Position(), tile.Position());
    _squareMove->Get<Body>().velocity = heading * kSpeed;
    while (glm::dot(Vec2(tile.Position() - _squareMove->Position()), heading) > kNear)
      co_await Seconds(0.05f);
    _squareMove->Hide();
    tile.Show();
  }

  tiles::Board Filled() const {
    tiles::Board board;
    for (int tile = 0; tile < tiles::kTiles; ++tile) board[tile] = _square->Child(tile).IsShown();
    return board;
  }

 private:
  Routine _IE_canClick() {
    Click();
    PlaceArrow();
    co_await CoolDown(kCoolDown);
  }

  void PlaceArrow() const {
    const Way aim = tiles::Aim(_nowArrowPosition);
    _arrow->MoveTo(_arrowPosition->Child(_nowArrowPosition).Position());
    FaceByScale(*_arrow, aim == Way::kRight || aim == Way::kUp);
    _arrow->SetLocalAngle(StepY(aim) != 0 ? 90 : 0);
  }
};

/// One of a shooter's four arrows, "ok" or "cancel".
struct ShooterButton : ButtonOf<TileShooter> {
  ShooterButton() : ButtonOf(Look::Skin()) {}

  bool Accepts() const override { return Manager()._canClick; }

  void OnPress() override {
    if (Points() != Way::kNone) Manager().Push(Points());
    if (_name == "ok") Manager()._ok();
    if (_name == "cancel") Manager()._cancel();
  }
};

/// The key cutter, which cuts a key, or a charm for any of five other pictures.
struct s33_screenBig : TileShooter {
  Link _sound1;
  /// The on-screen buttons.
  Link _button;
  Link _keyFrame, _successShow, _otherPrize;
  FIELDS(_arrow, _arrowPosition, _square, _squareMove, _sound1, _button, _keyFrame, _successShow, _otherPrize)

  static constexpr std::string_view kKey = ".XXXX. .X..X. .XXXX. ..XX.. ..XX.. ..XXX.";
  static constexpr std::array<std::string_view, 5> kCharms{
      "..XX.. XXXXXX X.XX.X X.XX.X .X..X. XX..XX", "...XXX ....X. ...XX. ..XXX. XXXXX. XXXX..",
      ".....X .XXXXX XXXXXX XXX..X XX.... XX....", "X....X X....X X....X XXXXXX ..XX.. ..XX..",
      ".XXXX. XXXXXX X....X X....X XXXXXX .XXXX."};

  void OnOpen() override {
    TileShooter::OnOpen();
    _keyFrame->Hide();
    _button->Show();
  }

  void Click() const override { PlaySound(*_sound1); }

  Routine _IE_square() override {
    co_await Shoot();
    if (Filled() == tiles::Drawn(kKey)) {
      _button->Hide();
      _keyFrame->Show();
      co_await Seconds(3);
      _successShow->Show();
      Self().Hide();
    } else if (std::ranges::count(kCharms, Filled(), tiles::Drawn) > 0) {
      _button->Hide();
      co_await Seconds(2);
      Self().Hide();
      _otherPrize->Show();
    } else {
      co_await CoolDown(kCoolDown);
    }
  }
};

/// The remote control's lock, which opens to one pattern.
struct s90_remotesCode : TileShooter {
  Link _sound_click, _sound_success, _close;
  /// The numbers of its tiles.
  std::vector<int> _correctPattern;
  Link _successShow;
  FIELDS(_arrow, _arrowPosition, _square, _squareMove, _sound_click, _sound_success, _close, _correctPattern,
         _successShow)

  void Click() const override { PlaySound(*_sound_click); }

  Routine _IE_square() override {
    _close->Hide();
    co_await Shoot();
    if (Filled() == Pattern()) {
      PlaySound(*_sound_success);
      _arrow->Hide();
      co_await Seconds(1);
      _successShow->Show();
      Self().Hide();
    } else {
      co_await CoolDown(kCoolDown);
      _close->Show();
    }
  }

  tiles::Board Pattern() const {
    tiles::Board pattern;
    for (const int tile : _correctPattern) {
      if (tile < 0 || tile >= tiles::kTiles) throw SceneError("the board has no tile {}", tile);
      pattern.set(tile);
    }
    return pattern;
  }

  void Check() const override {
    TileShooter::Check();
    Pattern();
  }
};

struct s33_button : ShooterButton {};
struct s90_remotesButtonCode : ShooterButton {};

COMPONENTS(s33_screenBig, s33_button, s90_remotesCode, s90_remotesButtonCode)

}  // namespace
}  // namespace puzzles

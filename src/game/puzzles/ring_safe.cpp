#include <algorithm>

#include "game/puzzles/button.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

constexpr int kRings = 3;
/// A ring stands right from this many degrees to two more.
constexpr std::array<int, kRings> kWindows{286, 251, 143};
constexpr float kCoolDown = 0.3f;

/// The manager's safe: three rings, one within the other, of ten notches each.
struct s22_safeCase : Puzzle {
  /// The rings, and the glow that marks each when it is chosen.
  std::array<Link, kRings> _CodeCircle, _CodeCircleBG;
  /// What the ear trumpet hears of a ring that stands wrong, and of one that stands right.
  Link _sound1, _sound2;
  Link _close, _codeRightShow;
  FIELDS(_CodeCircle, _CodeCircleBG, _sound1, _sound2, _close, _codeRightShow)

  int _nowChooseCircle = 0;
  bool _codeIsRight = false;

  void OnOpen() override {
    _nowChooseCircle = 0;
    Highlight(0);
    Start(&s22_safeCase::_IE_ifCodeRight);
  }
  void OnDeactivate() override { Highlight(-1); }

  /// The arrow keys work it too, whichever device is in hand; but not while a panel over it takes them.
  void OnFrame() override {
    if (!PanelIsOver()) Go(StickWay(0.2f, 0.2f));
  }

  void Go(Way way) {
    if (way == Way::kLeft) _v_rotateLeft();
    if (way == Way::kRight) _v_rotateRight();
    if (way == Way::kUp) _v_up();
    if (way == Way::kDown) _v_down();
  }

  void _v_rotateLeft() { Rotate(3); }
  void _v_rotateRight() { Rotate(-3); }
  void _v_up() { Choose(-1); }
  void _v_down() { Choose(1); }

 private:
  bool Ready() const { return _canClick && !_codeIsRight; }

  static bool PanelIsOver() {
    if (!GameManager::_instance()) return false;
    const GameManager& game = Game();
    return game._menuOpen || game._bagOpen || game._saveOpen || game._settingOpen || game._achievementOpen;
  }

  bool StandsRight(int ring) const {
    const int past = static_cast<int>(_CodeCircle[ring]->LocalAngle()) - kWindows[ring];
    return past >= 0 && past <= 2;
  }

  void Highlight(int chosen) const {
    for (int ring = 0; ring < kRings; ++ring) {
      if (_CodeCircleBG[ring]) _CodeCircleBG[ring]->SetShown(ring == chosen);
    }
  }

  void Choose(int step) {
    if (!Ready()) return;
    _nowChooseCircle = std::clamp(_nowChooseCircle + step, 0, kRings - 1);
    Highlight(_nowChooseCircle);
    Start(CoolDown(kCoolDown));
  }

  void Rotate(float step) {
    if (Ready()) Start(&s22_safeCase::_IE_rotate, step);
  }

  Routine _IE_rotate(float step) {
    _canClick = false;
    _close->Hide();
    Object& ring = *_CodeCircle[_nowChooseCircle];
    for (int i = 0; i < 12; ++i) {
      ring.Turn(step);
      co_await Seconds(0.03f);
    }
    if (ring.LocalAngle() < 5) ring.SetLocalAngle(0);
    if (Game()._save_items[item::kEarTrumpet] == kUsed)
      (StandsRight(_nowChooseCircle) ? _sound2 : _sound1)->Show();
    co_await CoolDown(0.1f);
    if (!_codeIsRight) _close->Show();
  }

  Routine _IE_ifCodeRight() {
    do {
      co_await Seconds(0.1f);
    } while (!StandsRight(0) || !StandsRight(1) || !StandsRight(2));
    log::Info("密码正确");
    _close->Hide();
    _codeIsRight = true;
    co_await Seconds(0.5f);
    _codeRightShow->Show();
    Self().Hide();
  }
};

/// Has a cool-down of its own, and is grey for as long as that lasts.
struct s22_safeCaseButton : ButtonOf<s22_safeCase> {
  /// Its own name, which says which way it turns or chooses.
  std::string _type;
  bool _canClick = true;

  void OnActivate() override {
    ButtonOf::OnActivate();
    _type = _name;
    SetReady(true);
  }

  bool Accepts() const override { return _canClick && WayNamed(_type) != Way::kNone; }

  void OnPress() override {
    Manager().Go(WayNamed(_type));
    Start(&s22_safeCaseButton::_IE);
  }

  void SetReady(bool ready) {
    _canClick = ready;
    Look::Tint().Show(Self(), !ready);
  }

  Routine _IE() {
    SetReady(false);
    co_await Seconds(kCoolDown);
    SetReady(true);
  }
};

COMPONENTS(s22_safeCase, s22_safeCaseButton)

}  // namespace
}  // namespace puzzles

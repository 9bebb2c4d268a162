#include "engine/audio/audio_source.h"
#include "engine/core/chance.h"
#include "game/arcade/moving_parts.h"
#include "game/arcade/prize_choice.h"

// The prize wheel: it spins for a set time and then creeps on to the sector of the prize that was chosen.

namespace arcade {
namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kWindUpTo = 350;
constexpr int kSectors = 8;
constexpr float kSectorDegrees = 360.f / kSectors;

struct s26_turntable : Component {
  /// Both turn together; the first one's angle says which sector is under the pointer.
  Link _point1, _point2;
  /// Two sounds for the spin, and one for the stop.
  Link _sound1, _sound2, _sound3;
  /// State "1" while the wheel spins and "0" after; `_controler` plays "0" when it halts.
  Link _turntableLight, _controler;
  /// Light i is lit while the first part's angle is within 45 degrees from 45 * i.
  std::vector<Link> _light;
  Link _prize3_1show, _prize3_2show, _prize2_1show, _prize2_2show, _prize1show, _prizeNoneShow;
  /// One for each VIP star.
  std::vector<Link> _vipLight;
  FIELDS(_point1, _point2, _sound1, _sound2, _sound3, _turntableLight, _controler, _light, _prize3_1show,
         _prize3_2show, _prize2_1show, _prize2_2show, _prize1show, _prizeNoneShow, _vipLight)

  std::string _prizeNum;

  void OnActivate() override {
    // Hiding the wheel may have cut a spin short.
    spinning_ = false;
    if (GameManager::_instance()) _showVipLight();
  }

  /// Pulling the lever while the wheel turns does nothing: a second spin would run beside the first and the
  /// wheel would stop on neither prize.
  void _start() {
    if (spinning_) return;
    Start(&s26_turntable::_IE);
  }

  void _showLight() const {
    for (const Link& light : _light) light->Hide();
    const int sector = static_cast<int>(_point1->LocalAngle() / kSectorDegrees);
    if (sector >= 0 && sector < std::ssize(_light)) _light[sector]->Show();
  }

  /// A display with fewer lights than stars shows as many as it has.
  void _showVipLight() const {
    const int stars = Game()._save_scene[cell::kVipStars];
    for (int i = 0; i < std::ssize(_vipLight); ++i) _vipLight[i]->SetShown(i < stars);
  }

  bool IsSpinning() const { return spinning_; }

 private:
  Routine _IE() {
    spinning_ = true;
    PlaySound(*_sound1);
    PlaySound(*_sound2);
    AnimatorOf(_turntableLight).Play("1");

    while (_point1->LocalAngle() < kWindUpTo) co_await Turn(6);
    SetAngle(0);
    for (int i = 0; i < 60; ++i) co_await Turn(12);
    for (int i = 0; i < 60; ++i) co_await Turn(6);

    _showVipLight();
    _prizeNum = ChoosePrize(Game()._save_scene[cell::kVipStars], Game()._save_items, Game()._isBanShu);
    const int steps = RestingSteps(_prizeNum, RandomInt(0, 2) == 1);
    for (int i = 0; i < steps; ++i) co_await Turn(6);

    for (const Link* sound : {&_sound1, &_sound2}) (*sound)->Get<AudioSource>().Stop();
    PlaySound(*_sound3);
    AnimatorOf(_controler).Play("0");
    ShowOf(_prizeNum).Show();
    // The prize has counted its star by now.
    _showVipLight();

    co_await Seconds(2);
    for (const Link& light : _light) light->Hide();
    AnimatorOf(_turntableLight).Play("0");
    spinning_ = false;
  }

  Routine Turn(float degrees) {
    SetAngle(_point1->LocalAngle() + degrees);
    _showLight();
    co_await Seconds(kStepSeconds);
  }

  void SetAngle(float degrees) const {
    _point1->SetLocalAngle(degrees);
    _point2->SetLocalAngle(degrees);
  }

  Object& ShowOf(std::string_view prize) const {
    if (prize == prize::kScoop) return *_prize3_1show;
    if (prize == prize::kCorks) return *_prize3_2show;
    if (prize == prize::kBiscuit) return *_prize2_1show;
    if (prize == prize::kHelmet) return *_prize2_2show;
    if (prize == prize::kVip) return *_prize1show;
    return *_prizeNoneShow;
  }

  bool spinning_ = false;
};

/// Starts the wheel when it is shown.
struct s26_switch : Component {
  Ref<s26_turntable> _manager;
  FIELDS(_manager)

  void OnActivate() override { _manager->_start(); }
};

COMPONENTS(s26_turntable, s26_switch)

}  // namespace
}  // namespace arcade

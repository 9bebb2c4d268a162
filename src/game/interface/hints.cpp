#include "game/interface/hints.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/builder.h"
#include "game/state/controls.h"

namespace interface {

void MakePressable(Object& object, float radius) {
  if (object.TryGet<CircleCollider>()) return;
  object.Add<CircleCollider>([&](CircleCollider& circle) {
    circle.radius = radius;
    circle.trigger = true;
  });
}

void tips::OnActivate() {
  // Nearer than the walk areas, so that it gets the press.
  Self().SetDepth(-2);
  _canClick = false;
  Stop(&tips::_v_canClick);
  After(0.3f, &tips::_v_canClick);
  After(0.1f, &tips::_v_isTips);
}

void tips::OnFirstFrame() {
  MakePressable(Self(), 0.3f);
  if (IsPhone(Env().platform)) Self().SetLocalScale(Vec3(1.5f));
  _tipsPicture = Self().ChildCount() > 0 ? Self().Child(0).Child(0)
                                         : Instantiate(fmt::format("UI/tips_{}", NameOf(_option)), Self());
}

void tips::_v_isTips() {
  GameManager& game = Game();
  game._chooseTips = Self();
  if (std::ranges::count(game._tipsList, game._chooseTips) == 0) game._tipsList.emplace_back(Self());
}

void tips::_click() {
  if (_canClick && Game()._playerCanMove()) _click2();
}

void tips::_click2() {
  GameManager& game = Game();
  game._chooseTips = Self();
  ShowIfSet(_showObject);
  for (const Link& hint : std::exchange(game._tipsList, {})) HideIfSet(hint);
}

namespace {

/// Held down, it fills five arrows and then skips the opening.
struct skip : Component, PointerListener {
  std::vector<Link> _arrow;
  FIELDS(_arrow)

  void OnPointerDown(const PointerEvent&) override { Hold(); }
  void OnPointerUp(const PointerEvent&) override { LetGo(); }

  void OnFrame() override {
    if (Pressed(PadButton::kA)) Hold();
    if (Released(PadButton::kA)) LetGo();
  }

  void Hold() {
    if (!IsRunning(&skip::_IE)) Start(&skip::_IE);
  }

  void LetGo() {
    Stop(&skip::_IE);
    std::ranges::for_each(_arrow, HideIfSet);
  }

  Routine _IE() {
    for (size_t i = 0; i < _arrow.size(); ++i) {
      co_await Seconds(i == 0 ? 0.1f : 0.4f);
      _arrow[i]->Show();
    }
    co_await Seconds(0.1f);
    Game().StartNewGame("1");
  }
};

COMPONENTS(tips, skip)

}  // namespace
}  // namespace interface

#include "game/interface/hints.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/builder.h"
#include "game/interface/bubble_room.h"
#include "game/state/controls.h"
#include "game/state/standing_room.h"

namespace interface {

void MakePressable(Object& object, float radius) {
  if (object.TryGet<CircleCollider>()) return;
  object.Add<CircleCollider>([&](CircleCollider& circle) {
    circle.radius = radius;
    circle.trigger = true;
  });
}

float DrawnRadius(Object& object) {
  const Transform to_object = object.ToWorld().Inverse();
  float radius = 0;
  object.ForEach<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    const std::optional<Box> own = sprite.Self().IsShown() ? sprite.Bounds() : std::nullopt;
    if (!own) return;
    const Box box = own->Through(to_object * sprite.Self().ToWorld());
    radius = std::max({radius, -box.min.x, -box.min.y, box.max.x, box.max.y});
  });
  return radius;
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
  if (IsPhone(Env().platform)) Self().SetLocalScale(Vec3(1.5f));
  _tipsPicture = Self().ChildCount() > 0 ? Self().Child(0).Child(0)
                                         : Instantiate(fmt::format("UI/tips_{}", NameOf(_option)), Self());
  // A press anywhere on the icon as it is drawn is a press on the icon, never a walk to the floor behind it.
  radius_ = std::max(0.3f, DrawnRadius(Self()));
  MakePressable(Self(), radius_);
  home_ = Vec2(Self().LocalPosition());
}

void tips::OnFrame() {
  if (!home_) return;
  // It makes way for whoever stands in front of it, and comes back once they have gone, a little a frame; but
  // it keeps still under the mouse, which is on its way to press it.
  if (UnderTheMouse()) return;
  constexpr float kEase = 0.25f;
  offset_ += kEase * (WayAroundFigures() - offset_);
  Self().SetLocalPosition(*home_ + offset_);
}

bool tips::UnderTheMouse() const {
  if (Game()._controlType != kMouse) return false;
  const Vec2 pointer = CurrentView().ToWorld(Shared<Input>().MousePosition());
  return Distance(pointer, Vec2(Self().Position())) <= Radius();
}

Vec2 tips::WayAroundFigures() const {
  // Legs may stand in front of a spot's icon; what is above the waist may not.
  constexpr float kWaist = 0.4f;
  const Object* parent = Self().TryParent();
  const Vec2 home = parent ? parent->ToWorld().Apply(*home_) : *home_;
  const Vec2 scale = parent ? glm::abs(Vec2(parent->Scale())) : Vec2(1);
  const Box mine{home - Radius(), home + Radius()};
  std::vector<Box> in_the_way;
  for (Object* figure : Figures()) {
    if (const std::optional<Box> box = FigureBox(*figure))
      in_the_way.push_back({{box->min.x, box->min.y + kWaist * box->Extent().y}, box->max});
  }
  // Moved, it also keeps clear of the icons that came on the screen before it, which may have moved too; the
  // later ones make way for it in their turn.
  for (const Link& other : Game()._tipsList) {
    if (other && &*other == &Self()) break;
    if (!other || !other->IsActive()) continue;
    const float reach = other->Get<tips>().Radius();
    in_the_way.push_back({Vec2(other->Position()) - reach, Vec2(other->Position()) + reach});
  }
  // Beside or above them, as little as it may; where nothing is in the way, it stays where it belongs.
  return ClearMove(mine, in_the_way, ScreenBox()) / scale;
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

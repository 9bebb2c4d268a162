#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "game/interface/bag.h"
#include "game/stagecraft/sound.h"

namespace interface {
namespace {

/// Where the bag opens for a hint: clear of the thing that asked for an item and of the character who came
/// to it, so that the player sees both while choosing, and as near to him as the screen leaves room for.
/// Where the screen is too narrow for that, the bag covers as little of them as it can, the thing first.
Vec2 PlaceClear(Vec2 hint, float actor_x, Vec2 bag_icon) {
  // Half the width of the bag with its description plate, of a thing under its hint, and of a character,
  // in units.
  constexpr float kBag = 3.1f, kThing = 1.3f, kActor = 0.8f;
  // The bag icon's distance from the middle of the screen, and how far from the middle the bag may open.
  constexpr float kIconFromMiddle = 8.6f, kReach = 6.3f;
  const float middle = bag_icon.x - kIconFromMiddle;
  const auto covered = [](float x, float centre, float half) {
    return std::max(0.f, std::min(x + kBag, centre + half) - std::max(x - kBag, centre - half));
  };
  const auto cost = [&](float x) {
    // A covered thing counts for more than a covered character, and nearness to him settles the rest.
    return 10 * covered(x, hint.x, kThing) + 5 * covered(x, actor_x, kActor) + 0.01f * std::abs(x - actor_x);
  };
  constexpr int kSteps = 126;
  float best = middle - kReach;
  for (int step = 1; step <= kSteps; ++step) {
    const float x = middle - kReach + 2 * kReach * static_cast<float>(step) / kSteps;
    if (cost(x) < cost(best)) best = x;
  }
  return {best, std::clamp(hint.y, bag_icon.y + 3, bag_icon.y + 6)};
}

/// A hotspot, which opens the bag and tells it what it is waiting for.
struct useItems : Component {
  int _itemsNum = 0;
  Link _useItemsShowObject;
  /// Further items that it accepts, each with an outcome of its own.
  bool _useOterItems = false;
  std::vector<int> _otherItems;
  std::vector<Link> _otherItemsShow;
  bool _hideSelf = true;
  /// Shown when any other item is given here, in place of the bag's own reply; with none, the bag replies.
  Link _wrongItemsShowObject;
  FIELDS(_itemsNum, _useItemsShowObject, _useOterItems, _otherItems, _otherItemsShow, _hideSelf,
         _wrongItemsShowObject)

  void Check() const override {
    if (_otherItems.size() != _otherItemsShow.size())
      throw SceneError("each further item needs an object to show");
    std::ranges::for_each(_otherItems, ItemCells::CheckIndex);
  }

  void OnActivate() override {
    GameManager& game = Game();
    Bag().Open(UI_bag::kUse);
    game._UI_bag->MoveTo(PlaceClear(game._chooseTips.Or(Self()).Position(), game._player->Position().x,
                                    game._icon_bag->Position()));
    Expect(_itemsNum, _useItemsShowObject);
    game._wrongItemsShowObject = _wrongItemsShowObject;
    if (_useOterItems) {
      Start(&useItems::_IE_useOtherItems);
    } else if (_hideSelf) {
      After(0.1f, &useItems::_v_hideSelf);
    }
  }

  static void Expect(int item, const Link& outcome) {
    Game()._useItemsNum = item;
    Game()._useItemsShowObject = outcome;
  }

  Routine _IE_useOtherItems() {
    do {
      co_await Seconds(0.1f);
      Expect(_itemsNum, _useItemsShowObject);
      for (size_t i = 0; i < _otherItems.size(); ++i) {
        if (Bag()._itemChoose == _otherItems[i]) Expect(_otherItems[i], _otherItemsShow.at(i));
      }
    } while (Game()._bagOpen);
    _v_hideSelf();
  }

  void _v_hideSelf() { Self().Hide(); }
};

/// Flies something that has been picked up into the bag icon.
struct itemsMoveToUI : Component {
  Link _object;
  /// What it grows or shrinks to on the way; 0 leaves it as it is.
  float _scale = 1;
  Link _whenOverShowObject;
  FIELDS(_object, _scale, _whenOverShowObject)

  void OnActivate() override {
    _object->ForEach<SpriteRenderer>([](SpriteRenderer& sprite) { sprite.layer = Layer::UI; });
    if (!_object->TryGet<Body>()) _object->Add<Body>([](Body& body) { body.gravity_scale = 0; });
    PlaySound(*Game()._sound_getItems);
    Start(&itemsMoveToUI::_IE);
    if (_scale > 0) Start(&itemsMoveToUI::_IE3);
  }

  // The icon hangs far behind the scene, so a unit vector towards it has little of x and y, and ever less of
  // them: the item slows down as it arrives.
  Routine _IE() {
    Game()._GamepadVibrate(VibrationId::getItem);
    const Object& icon = *Game()._icon_bag;
    for (float drift = 5; Distance(_object->Position(), icon.Position()) > 0.5f; drift /= 2) {
      co_await Seconds(0.1f);
      const Vec2 way = glm::normalize(icon.Position() - _object->Position());
      _object->Get<Body>().velocity = 150.f * way + Vec2(drift, 0);
    }
    _object->Get<Body>().velocity = Vec2(0);
    _object->Hide();
    ShowIfSet(_whenOverShowObject);
    Self().Hide();
  }

  Routine _IE3() {
    constexpr int kSteps = 20;
    const float step = (_scale - _object->LocalScale().x) / kSteps;
    for (int i = 0; i < kSteps; ++i) {
      co_await Seconds(0.05f);
      _object->SetLocalScale(_object->LocalScale() + step);
    }
  }
};

/// Takes the bag with it when it is hidden.
struct closeBag : Component {
  bool _disClose = false;
  FIELDS(_disClose)

  void OnDeactivate() override {
    if (_disClose) Game()._UI_bag->Hide();
  }
};

COMPONENTS(useItems, itemsMoveToUI, closeBag)

}  // namespace
}  // namespace interface

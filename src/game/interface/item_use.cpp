#include <algorithm>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "game/interface/bag.h"
#include "game/stagecraft/sound.h"

namespace interface {
namespace {

/// What the bag should leave in sight as it opens, and how much that matters.
struct InSight {
  Box box;
  float weight;
};

/// Where the bag opens for a hint: clear of the thing that asked for an item and of the faces around it, so
/// that the player sees them while choosing, and near the character who came, as the screen leaves room.
/// Where the screen is too narrow for that, the bag covers as little as it can, the thing first.
Vec2 PlaceClear(Vec2 hint, Vec2 actor, const std::vector<InSight>& keep, Vec2 bag_icon) {
  // The bag with its description plate above and its button below, around its middle, in units.
  constexpr Vec2 kBagLow{-3.1f, -2.9f}, kBagHigh{3.1f, 3.8f};
  // The bag icon's distance from the middle of the screen, and how far from the middle the bag may open.
  constexpr float kIconFromMiddle = 8.6f, kReach = 6.3f;
  const float middle = bag_icon.x - kIconFromMiddle;
  const float low = bag_icon.y + 3, high = bag_icon.y + 6, level = std::clamp(hint.y, low, high);
  const auto cost = [&](Vec2 at) {
    const Box bag{at + kBagLow, at + kBagHigh};
    float covered = 0;
    for (const InSight& seen : keep) {
      const Box both = bag.Within(seen.box);
      const Vec2 size = glm::max(both.max - both.min, Vec2(0));
      covered += seen.weight * size.x * size.y;
    }
    // Nearness to the character and to the hint's height settles the rest.
    return covered + 0.01f * std::abs(at.x - actor.x) + 0.005f * std::abs(at.y - level);
  };
  constexpr int kAcross = 126, kUp = 6;
  Vec2 best{middle, level};
  for (int i = 0; i <= kAcross; ++i) {
    for (int j = 0; j <= kUp; ++j) {
      const Vec2 at{middle - kReach + 2 * kReach * static_cast<float>(i) / kAcross,
                    low + (high - low) * static_cast<float>(j) / kUp};
      if (cost(at) < cost(best)) best = at;
    }
  }
  return best;
}

/// The thing under its hint, and every face in sight; that of the character who came counts above the others.
std::vector<InSight> WhatToKeepInSight(Vec2 hint) {
  constexpr float kThingHalf = 1.3f, kFaceHalf = 0.8f;
  std::vector<InSight> keep{{{hint + Vec2(-kThingHalf, -2), hint + Vec2(kThingHalf, 0.6f)}, 10}};
  const Object* own = Game()._player ? Game()._player->TryChild("other/chatPosition") : nullptr;
  for (Object* root : {&PersistentRoot(), &SceneRoot()}) {
    root->Walk([&](Object& each) {
      if (each.Name() != "chatPosition" || !each.IsActive()) return;
      // Characters speak from just above their heads.
      const Vec2 mouth(each.Position());
      keep.push_back(
          {{mouth + Vec2(-kFaceHalf, -1.7f), mouth + Vec2(kFaceHalf, 0.1f)}, &each == own ? 5.f : 3.f});
    });
  }
  return keep;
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
    const Vec2 hint(game._chooseTips.Or(Self()).Position());
    game._UI_bag->MoveTo(PlaceClear(hint, Vec2(game._player->Position()), WhatToKeepInSight(hint),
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

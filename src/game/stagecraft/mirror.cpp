#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/stagecraft/prop_looks.h"
#include "game/state/actor.h"

namespace stagecraft {
namespace {

/// Shows reflections of the boy and the dog. The en_sortingLayer, en_orderLayer and objectInMask on its
/// object start disabled, and act once the reflections are there.
struct mirror : Component {
  Vec3 _changePosition{0};
  Vec2 _changeScale{1};
  Link _clone1, _scale1, _clone2, _scale2;
  FIELDS(_changePosition, _changeScale, _clone1, _scale1, _clone2, _scale2)

  void OnFirstFrame() override {
    _clone1 = Reflect(*Game()._boy);
    _scale1 = Game()._boy->Child(0);
    _clone2 = Reflect(*Game()._dog);
    _scale2 = Game()._dog->Child(0);
    Self().Get<en_sortingLayer>().SetEnabled(true);
    Self().Get<en_orderLayer>().SetEnabled(true);
    Self().Get<objectInMask>().SetEnabled(true);
    _changeMaterialsColor(Self(), "blackBlue(mirror)");
  }

  void OnFrame() override {
    if (!_clone1) return;
    Follow(*_clone1, *Game()._boy, *_scale1);
    Follow(*_clone2, *Game()._dog, *_scale2);
  }

  Object& Reflect(Object& actor) const {
    // The copy takes the pose that it is made in for its rest pose.
    Animator& animator = actor.Get<Animator>();
    animator.SetEnabled(false);
    std::unique_ptr<Object> copy = actor.Copy();
    animator.SetEnabled(true);
    copy->Get<Animator>().SetEnabled(true);

    // A reflection belongs to its mirror: it must not move to the part of the world that outlives the scene,
    // as the characters themselves do, or each visit would leave two more behind, unmasked.
    for (Component& component : copy->Components()) {
      if (component.Type().name == "dontDestroyOnLoad") component.SetEnabled(false);
    }
    // A reflection touches nothing, and has no hints or arrows of its own.
    copy->Get<CircleCollider>().SetEnabled(false);
    copy->Child("other").Hide();
    return Self().Adopt(std::move(copy));
  }

  void Follow(Object& copy, const Object& actor, const Object& facing) const {
    copy.SetLocalScale(actor.LocalScale());
    copy.SetPosition(actor.Position() + _changePosition);
    copy.Child(0).SetLocalScale(facing.LocalScale() * Vec3(_changeScale, 1));
    const Animator& original = actor.Get<Animator>();
    copy.Get<Animator>().SetInt(original.Int());
    copy.Get<Animator>().Play(original.Clip());
  }
};

COMPONENTS(mirror)

}  // namespace
}  // namespace stagecraft

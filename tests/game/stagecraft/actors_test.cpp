// What the scene objects that move, pose and ask after the boy and the dog do to them, each row in a bare
// place where both stand.

#include <set>

#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/playing.h"
#include "game/state/auto_layer.h"

namespace {

using testing_support::Playing;
using namespace engine;
using state::Game;

// One scene serves every row. Most of its objects start inactive, so that a row sets off a single
// component by showing its object and can undo or end it by hiding it. The objects yes and no are
// the lamps by which a condition tells its answer.
struct Actors : Playing {
  void SetUp() override {
    StartInPlace(R"(
    - {name: dogJoins, at: [1, -3.9], with: [dogShow]}
    - {name: raft, at: [3, -3.9]}
    - {name: lamp, image: "UI/hints#ring", order: 1234, active: false}
    - {name: yes, active: false}
    - {name: no, active: false}
    - {name: wall, at: [3.5, -3.8], with: [Body: {kinematic: true}, BoxCollider: {size: [0.3, 3]}, isWall]}
    - {name: chooseDog, active: false, with: [chooseDog]}
    - {name: ride, active: false, with: [changePlayerParent: {_parent: /scene/raft, _enChange: true, _isDog: true}]}
    - {name: alight, active: false, with: [changePlayerParent: {_enChangeBack: true, _isDog: true}]}
    - {name: noSorting, active: false, with: [playerCanAutoLayer: {_enCantLayer: true, _disCanLayer: true}]}
    - {name: parkDog, active: false, with: [playerCollider: {_isBoy: false, _isDog: true, _enHideCollider: true, _disShowCollider: true}]}
    - {name: goAway, active: false, with: [playerGoScene: {_isBoy: true, _isDog: true, _sceneName: "2"}]}
    - {name: dogInMask, active: false, with: [playerInMask: {_isBoy: false, _isDog: true, _maskInteraction: visibleInside}]}
    - {name: boyWillStand, active: false, with: [playerNowPosition: {_isBoy: true, _position: [2, -4]}]}
    - {name: behindLamp, active: false, with: [playerOrderLayerWithObject: {_layerObject: /scene/lamp, _isBoy: true}]}
    - {name: shrinkDog, active: false, with: [playerScale: {_isDog: true, _scale: [0.5, 0.5], _time: 0.1}]}
    - {name: whose, active: false, with: [playerShowObject: {_boyShow: /scene/yes, _dogShow: /scene/no}]}
    - {name: slow, active: false, with: [playerSpeed: {_speed: 1}]}
    - {name: frozen, active: false, with: [playerSpeed0]}
    - {name: bothAway, active: false, with: [ifBoyDogNotInScene: {_sceneName: "1", _show: /scene/yes}]}
    - {name: dogAway, active: false, with: [ifDogNotInScene: {_sceneName: "1", _show: /scene/yes}]}
    - {name: boyHere, active: false, with: [ifBoyInScene: {_trueShow: /scene/yes, _falseShow: /scene/no}]}
    - {name: dogNear, active: false, at: [1.5, -3.9], with: [ifDogCloseShow: {_closeShowObject: /scene/yes, _notCloseShowObject: /scene/no, _distance: 1}]}
    - {name: dogFar, active: false, at: [2, -3.9], with: [ifDogCloseShow: {_closeShowObject: /scene/yes, _notCloseShowObject: /scene/no, _distance: 1}]}
    - {name: gate, at: [-4, -3.9], with: [BoxCollider: {size: [0.6, 2], trigger: true}, colliderForPlayer: {_object1: /scene/yes, _gm: [scene95!4]}]}
    - {name: markers, active: false, with: [PlayerColliderHide, PlayerColliderShow, dogGetItems, playerMaskClose: {_enClose: true, _disShow: true}, whenCantMoveShowBoyCollider]}
)");
    // The entry dogJoins is active from the start for this: the rows move, choose and inspect the
    // dog without checking again that it is there.
    ASSERT_TRUE(Game().IsDogInParty());
  }

  // Shows an object for a while, hides it, and lets one more frame pass. The default is enough for
  // components that act at once; those that wait a second need a longer time, such as 1.1. What
  // the component has shown, yes or no, can stay visible afterwards and is read then.
  void Toggle(const std::string& name, float seconds = 0.05f) {
    stage["scene/" + name].Show();
    stage.Run(seconds);
    stage["scene/" + name].Hide();
    stage.Frames();
  }

  // Hiding comes before the rest because some objects act as they go, noSorting and parkDog among
  // them, and the characters must be set up after that. An object that has to stay active through
  // all the rows belongs in kStaying.
  void Reset() {
    static const std::set<std::string_view> kStaying{"floor", "arrivals", "conversation", "dogJoins",
                                                     "raft",  "wall",     "gate"};
    for (Object& object : stage["scene"].Children()) {
      if (!kStaying.contains(object.Name())) object.Hide();
    }
    // Several rows send one or both characters to scene "2" on record, and the conditions about
    // scenes compare with "1".
    Game()._boyNowScene = Game()._dogNowScene = "1";
    Game()._chooseBoy();
    Game()._resetPlayer();
    boy().MoveTo(Vec2(-1, -3.9f));
    dog().MoveTo(Vec2(1, -3.9f));
    ASSERT_TRUE(IsFree());
  }

  /// The sorting order of a sprite of a character's figure, which depth sorting keeps up to date.
  static int OrderOf(const Object& actor) { return actor.Child("scale/body").Get<SpriteRenderer>().order; }

  Object& boy() { return *Game()._boy; }
  Object& dog() { return *Game()._dog; }
};

TEST_F(Actors, EachSceneObjectDoesToTheCharactersWhatItSays) {
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  const std::vector<Row> rows{
      {"chooseDog",
       [&] {
         stage["scene/chooseDog"].Show();
         EXPECT_FALSE(Game().IsBoyPlaying());
         WalkTo(-2);
         EXPECT_NEAR(dog().Position().x, -2, 0.4f) << "a click on the floor walks the dog";
       }},
      {"changePlayerParent",
       [&] {
         stage["scene/ride"].Show();
         // Read once the dog is on the raft. The raft then goes from 3 to 4, so a dog that rides
         // along gains exactly 1.
         const float before = dog().Position().x;
         stage["scene/raft"].MoveTo(Vec2(4, -3.9f));
         stage.Frames();
         EXPECT_NEAR(dog().Position().x, before + 1, 0.01f) << "the dog rides on the raft";
         stage["scene/alight"].Show();
         // The raft goes back by 1 after the dog is off. A dog still attached would return to its
         // old place, so an unchanged position proves that it was let go.
         stage["scene/raft"].MoveTo(Vec2(3, -3.9f));
         stage.Frames();
         EXPECT_NEAR(dog().Position().x, before + 1, 0.01f) << "and is off it again";
         EXPECT_EQ(&dog().Parent(), &Game().Self().Parent());
       }},
      {"playerCanAutoLayer",
       [&] {
         stage["scene/noSorting"].Show();
         const int order = OrderOf(boy());
         boy().MoveTo(Vec2(boy().Position().x, -2));
         stage.Run(0.2f);
         EXPECT_EQ(OrderOf(boy()), order) << "higher up, he is still drawn as before";
         stage["scene/noSorting"].Hide();
         stage.Run(0.2f);
         // Depth sorting gives 1000 - 200 * y, and at a height of -2 that is 1400.
         EXPECT_EQ(OrderOf(boy()), 1400) << "until it goes";
       }},
      {"playerCollider",
       [&] {
         stage["scene/parkDog"].Show();
         EXPECT_EQ(dog().Get<CircleCollider>().offset, Vec2(0, 100)) << "out of reach of every trigger";
         EXPECT_EQ(boy().Get<CircleCollider>().offset, Vec2(0, 0));
         // Control passes to the dog before the object goes, to show that the collider comes back
         // by the component's own settings and not by who is being played.
         Game()._chooseDog();
         stage["scene/parkDog"].Hide();
         EXPECT_EQ(dog().Get<CircleCollider>().offset, Vec2(0, 0)) << "back, whoever is under control";
       }},
      {"playerGoScene",
       [&] {
         stage["scene/goAway"].Show();
         EXPECT_EQ(Game()._boyNowScene, "2");
         EXPECT_EQ(Game()._dogNowScene, "2");
       }},
      {"playerInMask",
       [&] {
         stage["scene/dogInMask"].Show();
         EXPECT_EQ(dog().Child("scale/body").Get<SpriteRenderer>().mask, MaskInteraction::kVisibleInside);
         EXPECT_EQ(boy().Child("scale/body").Get<SpriteRenderer>().mask, MaskInteraction::kNone);
       }},
      {"playerNowPosition",
       [&] {
         const Vec2 dog_was = Game()._dogNowPosition;
         stage["scene/boyWillStand"].Show();
         EXPECT_EQ(Game()._boyNowPosition, Vec2(2, -4));
         EXPECT_EQ(Game()._dogNowPosition, dog_was);
       }},
      {"playerOrderLayerWithObject",
       [&] {
         // Depth sorting is switched off first, since it would work out his order from his height
         // again. The lamp itself stays hidden; its order of 1234 is taken all the same.
         boy().Get<state::autoLayer>()._canLayer = false;
         stage["scene/behindLamp"].Show();
         stage.Run(0.1f);
         boy().ForEach<SpriteRenderer>([](const SpriteRenderer& sprite) { EXPECT_EQ(sprite.order, 1234); });
         EXPECT_NE(OrderOf(dog()), 1234);
       }},
      {"playerScale",
       [&] {
         stage["scene/shrinkDog"].Show();
         // The change takes 0.1 seconds, so at 0.05 the scale must lie between 1 and 0.5, and
         // after 0.15 in all it must have arrived.
         stage.Run(0.05f);
         EXPECT_GT(dog().LocalScale().x, 0.5f);
         EXPECT_LT(dog().LocalScale().x, 1);
         stage.Run(0.1f);
         EXPECT_EQ(Vec2(dog().LocalScale()), Vec2(0.5f, 0.5f));
         // Reset sets no scale, so the row puts it back itself; otherwise the dog would stay at
         // half size for the rows after it.
         dog().SetLocalScale(Vec2(1));
       }},
      {"playerShowObject",
       [&] {
         stage["scene/whose"].Show();
         stage.Frames();
         EXPECT_TRUE(Sees("scene/yes") && !Sees("scene/no"));
         // The object stays active throughout, so the swap of yes and no must come from following
         // the choice of character, not from being shown anew.
         Game()._chooseDog();
         stage.Frames();
         EXPECT_TRUE(!Sees("scene/yes") && Sees("scene/no"));
       }},
      {"playerSpeed",
       [&] {
         stage["scene/slow"].Show();
         // The two waits fall on either side of the tenth of a second: 0.05 is too early, 0.15 is
         // past it.
         stage.Run(0.05f);
         EXPECT_EQ(Game()._playerSpeed, 3) << "not before a tenth of a second";
         stage.Run(0.1f);
         EXPECT_EQ(Game()._playerSpeed, 1);
         // The click lands 4 units ahead, farther than he gets in one second even at a speed of 3,
         // so the distance covered measures his speed and not the target.
         const auto walked = [&] {
           const float from = boy().Position().x;
           ClickAt(CurrentView().ToScreen(Vec2(from + 4, -3.8f)));
           stage.Run(1);
           return boy().Position().x - from;
         };
         const float slowly = walked();
         // He starts again from -3 so that the second target, at 1, is well short of the wall at
         // 3.5.
         boy().MoveTo(Vec2(-3, -3.9f));
         // The component has already done its work, so a speed written by hand holds for the
         // second walk although the object is still active.
         Game()._playerSpeed = 3;
         EXPECT_LT(slowly, walked() / 2) << "he walks at a third of his speed";
         // Without this lower bound, a boy who did not move at all would pass as slow.
         EXPECT_GT(slowly, 0.3f);
       }},
      {"playerSpeed0",
       [&] {
         stage["scene/frozen"].Show();
         const float from = boy().Position().x;
         ClickAt(CurrentView().ToScreen(Vec2(from + 3, -3.8f)));
         stage.Run(1);
         EXPECT_NEAR(boy().Position().x, from, 0.01f);
         // The second walk shows that the hold ends with the object, and that it was the object
         // which kept him still.
         stage["scene/frozen"].Hide();
         WalkTo(from + 2);
         EXPECT_GT(boy().Position().x, from + 1);
       }},
      {"ifBoyDogNotInScene",
       [&] {
         Toggle("bothAway", 1.1f);
         Game()._dogNowScene = "2";
         Toggle("bothAway", 1.1f);
         // Nothing hides yes between the two toggles, so this one check covers both: with both
         // characters here, and with only the dog away.
         EXPECT_FALSE(Sees("scene/yes")) << "the boy is still here";
         Game()._boyNowScene = "2";
         stage["scene/bothAway"].Show();
         // The two waits, 0.9 and then 0.2, straddle the one second after which the component
         // answers.
         stage.Run(0.9f);
         EXPECT_FALSE(Sees("scene/yes")) << "not within the second";
         stage.Run(0.2f);
         EXPECT_TRUE(Sees("scene/yes"));
       }},
      {"ifDogNotInScene",
       [&] {
         Toggle("dogAway", 1.1f);
         EXPECT_FALSE(Sees("scene/yes"));
         Game()._dogNowScene = "2";
         Toggle("dogAway", 1.1f);
         EXPECT_TRUE(Sees("scene/yes"));
       }},
      {"ifBoyInScene",
       [&] {
         Toggle("boyHere");
         EXPECT_TRUE(Sees("scene/yes") && !Sees("scene/no"));
         // Hidden by hand, since yes would otherwise still be up from the first answer and spoil
         // the second.
         stage["scene/yes"].Hide();
         Game()._boyNowScene = "2";
         Toggle("boyHere");
         EXPECT_TRUE(!Sees("scene/yes") && Sees("scene/no"));
       }},
      {"ifDogCloseShow",
       [&] {
         dog().MoveTo(Vec2(1, -3.9f));
         Toggle("dogNear");
         EXPECT_TRUE(Sees("scene/yes") && !Sees("scene/no"));
         stage["scene/yes"].Hide();
         // The dog stands at 1: dogNear at 1.5 is half a unit off, while dogFar at 2 is exactly at
         // the _distance of 1. The limit itself therefore counts as not close.
         Toggle("dogFar");
         EXPECT_TRUE(!Sees("scene/yes") && Sees("scene/no")) << "a whole unit away is not close";
       }},
      {"isWall",
       [&] {
         boy().MoveTo(Vec2(2.5f, -3.8f));
         // The click lies beyond the wall, whose near face is at 3.35, and three seconds are ample
         // to reach it at his usual speed, so only the wall can have held him back.
         ClickAt(CurrentView().ToScreen(Vec2(6, -3.8f)));
         stage.Run(3);
         EXPECT_LT(boy().Position().x, 3.5f) << "he stops at the wall";
         // He must also have given up the walk, not just be pressed against the wall with it still
         // going on.
         EXPECT_FALSE(boy().Get<Agent>().IsEnabled());
       }},
      {"colliderForPlayer, whose conditions alone take \"!\"",
       [&] {
         // The condition scene95!4 holds when the cell is anything but 4, so 4 must show nothing
         // and 3 must show yes. The cell is set before he walks in, because the gate judges as he
         // enters.
         for (const int cell : {4, 3}) {
           Game()._save_scene[95] = cell;
           WalkTo(-4);
           EXPECT_EQ(Sees("scene/yes"), cell != 4) << "scene95!4 with the cell at " << cell;
           // The gate spans -4.3 to -3.7, so at -1 he is well out of it, which also readies it for
           // the next cell.
           WalkTo(-1);
           EXPECT_FALSE(Sees("scene/yes")) << "leaving it hides what it showed";
         }
         // Reset leaves the saved cells alone, so the row clears its own.
         Game()._save_scene[95] = 0;
       }},
      {"the markers",
       [&] {
         // The five components on this object may leave no trace once it has come and gone:
         // colliders in place, the boy free and in control, the dog in the party, and depth
         // sorting at work.
         Toggle("markers");
         for (const Object* actor : {&boy(), &dog()})
           EXPECT_EQ(actor->Get<CircleCollider>().offset, Vec2(0, 0));
         EXPECT_TRUE(IsFree());
         EXPECT_TRUE(Game().IsDogInParty() && Game().IsBoyPlaying());
         // At the height of -3.9 where Reset puts him, this comes to 1780.
         EXPECT_EQ(OrderOf(boy()), 1000 - static_cast<int>(200 * boy().Position().y));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    // Reset runs before every row, so rows do not build on one another. A row that changes
    // something Reset does not restore, such as a scale or a saved cell, has to put it back
    // itself.
    Reset();
    row.play();
  }
}

}  // namespace

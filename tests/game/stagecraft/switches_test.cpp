// What the scene objects that show and hide others, by time, by chance, in turn or by the world state, do
// when they are shown, each row on a small stage.

#include <set>

#include "engine/graphics/sprite_renderer.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;
using state::Game;
using testing_support::ShownChildren;

// The row objects, and the /a, /b and /row children that they act on, start hidden. In the gm_
// conditions _number picks an entry of the saved items or of the saved scene values, and _value is
// what it is compared with. In gms_ShowObject2 the same is written as text, such as scene95=4.
constexpr std::string_view kSwitches = R"(
- {name: game, with: [GameManager]}
- {name: boy, with: [Body: {gravity_scale: 0}, CircleCollider: {radius: 0.2}, Agent, Animator: {states: {stand: {}}}, autoLayer]}
- {name: language, active: false}
- {name: a, active: false}
- {name: b, active: false}
- {name: row, children: [{each: {n: 0..2}, name: $n, active: false}]}
- {name: glow, image: "UI/hints#ring", children: [{name: spark, image: "UI/hints#ring"}]}
- {name: anima_alphaShowHide, active: false, with: [anima_alphaShowHide: {_alphaObject: /glow, _speed: 0.25}]}
- {name: countShow, active: false, with: [countShow: {_showObject: [/row/0, /row/1, /row/2]}]}
- {name: dis_hideAllChild, active: false, with: [dis_hideAllChild: {_object: /row}]}
- {name: randomShow1Child, active: false, with: [randomShow1Child: {_object: /row}]}
- {name: randomTimeshow, active: false, with: [randomTimeshow: {_object: /a, _randomTime: [0.1, 0.2]}]}
- {name: showAllChild, active: false, with: [showAllChild: {_object: /row, _waitingTime: 1}]}
- {name: showAllChildByChance, active: false, with: [showAllChild: {_object: /row, _waitingTime: 0.1, _random: true}]}
- {name: showHide, active: false, with: [showHide: {_enShow: /a, _disShow: /b, _hideSelf: true}]}
- {name: waitingHides, active: false, with: [waitingHides: {_waitingTime: 0.5, _enHide: [/row/0, /row/1], _hideSelf: true}]}
- {name: gm_ItemsShow, active: false, with: [gm_ItemsShow: {_object: /a, _number: 46, _value: 2}]}
- {name: gm_SceneShow, active: false, with: [gm_SceneShow: {_object: /a, _number: 95, _value: 4}]}
- name: gm_ShowObject
  active: false
  with: [gm_ShowObject: {_object: /a, _load: scene, _number: 95, _equalGreaterLess: greater, _value: 3, _ifFalseHideOrShow: true, _update: true, _updateTime: 0.2}]
- {name: gms_ShowObject2, active: false, with: [gms_ShowObject2: {_object: /a, _gm: [scene95=4, items46>1], _showOrHide: false, _ifFalse: true}]}
- {name: ifPlayerCanMoveShow, active: false, with: [ifPlayerCanMoveShow: {_trueShow: /a, _falseShow: /b}]}
- {name: ifPlayerInSceneShow, active: false, with: [ifPlayerInSceneShow: {_isDog: true, _scene: "7", _trueShow: /a, _falseShow: /b}]}
- {name: ifNobodyInSceneShow, active: false, with: [ifPlayerInSceneShow: {_scene: "7", _trueShow: /a, _falseShow: /b}]}
- {name: banShuShow, active: false, with: [banShuShow: {_trueShow: /a, _falseShow: /b}]}
- {name: banShuHide, active: false, with: [banShuHide: {_hideObject: /a}]}
- {name: onEnSave, active: false, with: [onEnSave: {_num: "3"}]}
)";

struct Switches : testing::Test {
  void SetUp() override {
    stage.Open(std::string(kSwitches));
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
    // One object plays the boy, the dog and the player. No row here needs them apart: the scenes
    // that they are in are set as plain values.
    Game()._boy = Game()._dog = Game()._player = stage["boy"];
    Game()._UI_language = stage["language"];
    // Together with the hidden language object this is the state in which the ifPlayerCanMoveShow
    // row expects the player to be able to move; that row then changes only the bag.
    Game()._playerInAction = false;
  }

  /// Hides everything that a row may have shown.
  void Reset() {
    // Unlike /a and /b, these stay shown. The row object has to, as it is the children that the
    // tests switch, and they are hidden one by one below. A new standing object must be added
    // here.
    static const std::set<std::string_view> kStaying{"game", "boy", "glow", "row"};
    for (Object& object : stage["game"].Parent().Children()) {
      if (!kStaying.contains(object.Name())) object.Hide();
    }
    for (Object& child : stage["row"].Children()) child.Hide();
    // Emptied so that a number left by one row can't fulfil the condition of another. The
    // gms_ShowObject2 row, for one, counts on scene value 95 no longer being 4 or any other
    // leftover. Fields not named here, such as _bagOpen, are put back by the row that changes
    // them.
    Game()._save_items = {};
    Game()._save_scene = {};
    Game()._isBanShu = false;
  }

  void Show(const std::string& name, float seconds = 0) {
    stage[name].Show();
    stage.Run(seconds);
  }

  void ShowAnew(const std::string& name, float seconds = 0) {
    // Most of these components act at the moment of being shown, so an object that is still shown
    // has to be hidden first to act once more.
    stage[name].Hide();
    Show(name, seconds);
  }

  bool Sees(std::string_view path) { return stage[path].IsActive(); }
  /// Which of the row's children are shown, as their numbers.
  std::string RowShown() {
    // The numbers come in order, so with the first and last child shown this is "02", and the
    // length of the text is how many are shown.
    std::string shown;
    for (const char* n : {"0", "1", "2"}) {
      if (Sees(std::string("row/") + n)) shown += n;
    }
    return shown;
  }

  testing_support::Stage stage;
};

TEST_F(Switches, EachShowsAndHidesWhatItSays) {
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  const std::vector<Row> rows{
      {"anima_alphaShowHide",
       [&] {
         Show("anima_alphaShowHide");
         std::vector<float> alphas;
         for (int frame = 0; frame < 30; ++frame) {
           const float alpha = stage["glow"].Get<SpriteRenderer>().color.a;
           // Only changes are noted, so the list doesn't depend on how many frames one step lasts.
           if (alphas.empty() || alphas.back() != alpha) alphas.push_back(alpha);
           EXPECT_EQ(stage["glow/spark"].Get<SpriteRenderer>().color.a, alpha) << "and so does what it holds";
           stage.Frames();
         }
         // From 0.25 up to 1 and down to 0 is a round of eight values. Two rounds and the first
         // value of a third make the seventeen.
         EXPECT_THAT(alphas, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f,
                                                  0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f))
             << "in steps of 0.03 s, up and down for ever";
       }},
      {"countShow",
       [&] {
         std::string shown;
         for (int i = 0; i < 5; ++i) {
           // The children are hidden by the test each time, so RowShown gives only the newest one.
           // The component's count outlives its being hidden, and after the last child it begins
           // again: 0, 1, 2, 0, 1.
           for (Object& child : stage["row"].Children()) child.Hide();
           ShowAnew("countShow");
           shown += RowShown();
         }
         EXPECT_EQ(shown, "01201");
       }},
      {"dis_hideAllChild",
       [&] {
         for (Object& child : stage["row"].Children()) child.Show();
         Show("dis_hideAllChild", 0.1f);
         EXPECT_EQ(RowShown(), "012") << "not on showing";
         stage["dis_hideAllChild"].Hide();
         // No frame passes between the hiding and this check, so the children go at once.
         EXPECT_EQ(RowShown(), "");
       }},
      {"randomShow1Child",
       [&] {
         std::set<std::string> seen;
         // The test hides no children between the draws, so a length of 1 also means that the
         // component clears the child before. If the draws are even, the chance of missing a child
         // in forty is about 3 times (2/3)^40, less than one in a million.
         for (int i = 0; i < 40; ++i) {
           ShowAnew("randomShow1Child");
           EXPECT_EQ(RowShown().size(), 1);
           seen.insert(RowShown());
         }
         EXPECT_EQ(seen.size(), 3) << "each child comes up";
       }},
      {"randomTimeshow",
       [&] {
         // The time is drawn between 0.1 and 0.2 s, so 0.08 is before the earliest moment, and the
         // 0.22 reached below is after the latest.
         Show("randomTimeshow", 0.08f);
         EXPECT_FALSE(Sees("a"));
         stage.Run(0.14f);
         EXPECT_TRUE(Sees("a"));
         // Hidden by hand, so that seeing it again within another 0.22 s can only come from a
         // second round.
         stage["a"].Hide();
         stage.Run(0.22f);
         EXPECT_TRUE(Sees("a")) << "again and again";
       }},
      {"showAllChild",
       [&] {
         // All three are shown beforehand, so that "0" alone proves that the others were hidden.
         // One more then follows each second.
         for (Object& child : stage["row"].Children()) child.Show();
         Show("showAllChild", 0.01f);
         EXPECT_EQ(RowShown(), "0") << "all hidden first, the first shown at once";
         stage.Run(1);
         EXPECT_EQ(RowShown(), "01");
         stage.Run(1);
         EXPECT_EQ(RowShown(), "012");
         // This begins by hiding the children too: the three shown above shrink to one. After that
         // each step of 0.1 s may or may not bring up another.
         Show("showAllChildByChance", 0.01f);
         EXPECT_EQ(RowShown().size(), 1);
         stage.Run(0.1f);
         EXPECT_LE(RowShown().size(), 2) << "at most one a step";
         // About thirty steps, to leave the chance ones ample time to bring up the last two
         // children.
         stage.Run(3);
         EXPECT_EQ(RowShown(), "012");
       }},
      {"showHide",
       [&] {
         Show("showHide", 0.2f);
         stage["showHide"].Hide();
         stage.Frames();
         // Checked once, after the showing, 0.2 s and the hiding, so it covers both the object
         // named for showing and the one named for hiding.
         EXPECT_FALSE(Sees("a") || Sees("b")) << "it only carries data";
       }},
      {"waitingHides",
       [&] {
         for (Object& child : stage["row"].Children()) child.Show();
         // Just short of the wait of 0.5 s, with the next look just after it. Child 2 is not in
         // the _enHide list and stays.
         Show("waitingHides", 0.45f);
         EXPECT_EQ(RowShown(), "012");
         stage.Run(0.1f);
         EXPECT_EQ(RowShown(), "2");
         EXPECT_FALSE(Sees("waitingHides"));
       }},
      {"gm_ItemsShow",
       [&] {
         Game()._save_items[46] = 1;
         Show("gm_ItemsShow");
         EXPECT_FALSE(Sees("a"));
         Game()._save_items[46] = 2;
         // The number is read when the object is shown, so a new value needs a new showing. The
         // condition asks for 2 of item 46, and 1 was not enough.
         ShowAnew("gm_ItemsShow");
         EXPECT_TRUE(Sees("a"));
       }},
      {"gm_SceneShow",
       [&] {
         Game()._save_scene[95] = 3;
         Show("gm_SceneShow");
         EXPECT_FALSE(Sees("a"));
         Game()._save_scene[95] = 4;
         // The same check against the saved scene values, where 95 has to be 4 and 3 does not do.
         ShowAnew("gm_SceneShow");
         EXPECT_TRUE(Sees("a"));
       }},
      {"gm_ShowObject",
       [&] {
         Game()._save_scene[95] = 4;
         Show("gm_ShowObject");
         EXPECT_TRUE(Sees("a"));
         Game()._save_scene[95] = 3;
         // With _update set the condition is read again while the object stays shown, but at
         // intervals. At 0.1 s the old answer still stands; at 0.25 s the interval of 0.2 has
         // passed and the false condition hides /a.
         stage.Run(0.1f);
         EXPECT_TRUE(Sees("a")) << "it looks again only every 0.2 s";
         stage.Run(0.15f);
         EXPECT_FALSE(Sees("a")) << "3 is not greater than 3";
       }},
      {"gms_ShowObject2",
       [&] {
         // Shown beforehand, because with _showOrHide off a condition that holds hides /a. Scene
         // value 95 is empty after the reset, so item 46 at 2, above 1, is enough alone. At 1
         // neither holds, and _ifFalse brings /a back.
         stage["a"].Show();
         Game()._save_items[46] = 2;
         Show("gms_ShowObject2");
         EXPECT_FALSE(Sees("a")) << "one of them holds";
         Game()._save_items[46] = 1;
         ShowAnew("gms_ShowObject2");
         EXPECT_TRUE(Sees("a")) << "neither holds";
       }},
      {"ifPlayerCanMoveShow",
       [&] {
         Show("ifPlayerCanMoveShow");
         EXPECT_TRUE(Sees("a") && !Sees("b"));
         // Hidden by hand, so the check with the open bag does not depend on the component hiding
         // what it showed before.
         stage["a"].Hide();
         Game()._bagOpen = true;
         ShowAnew("ifPlayerCanMoveShow");
         EXPECT_TRUE(!Sees("a") && Sees("b")) << "the bag is open";
         // Reset does not touch the bag, and an open one would stay for the rows that follow.
         Game()._bagOpen = false;
       }},
      {"ifPlayerInSceneShow",
       [&] {
         // The two are put in different scenes, so the answer shows that it is the dog's scene
         // that is read when _isDog is set.
         Game()._dogNowScene = "7";
         Game()._boyNowScene = "2";
         Show("ifPlayerInSceneShow");
         EXPECT_TRUE(Sees("a") && !Sees("b"));
         stage["a"].Hide();
         Game()._dogNowScene = "2";
         ShowAnew("ifPlayerInSceneShow");
         EXPECT_TRUE(!Sees("a") && Sees("b"));
         stage["b"].Hide();
         Show("ifNobodyInSceneShow");
         // This object sets neither character, and then even the _falseShow object stays hidden.
         // Both were hidden before it was shown, so neither is a leftover.
         EXPECT_FALSE(Sees("a") || Sees("b")) << "it asks after nobody";
       }},
      {"banShuShow",
       [&] {
         // Shown first, since here the component also hides the object of the other answer:
         // without the flag /a goes and /b comes, and with it the reverse.
         stage["a"].Show();
         Show("banShuShow");
         EXPECT_TRUE(!Sees("a") && Sees("b"));
         Game()._isBanShu = true;
         ShowAnew("banShuShow");
         EXPECT_TRUE(Sees("a") && !Sees("b")) << "in a review build";
       }},
      {"banShuHide",
       [&] {
         stage["a"].Show();
         Show("banShuHide");
         // Without the flag it leaves its object alone; it never shows anything, so /a has to be
         // shown by the row.
         EXPECT_TRUE(Sees("a"));
         Game()._isBanShu = true;
         ShowAnew("banShuHide");
         EXPECT_FALSE(Sees("a")) << "in a review build";
       }},
      {"onEnSave",
       [&] {
         Game()._save_scene[77] = 5;
         Show("onEnSave");
         // Changed after the saving, so that the 5 can only come back from what was stored under
         // "3".
         Game()._save_scene[77] = 0;
         Game()._void_load("3", false);
         EXPECT_EQ(Game()._save_scene[77], 5) << "what it saved loads";
         EXPECT_FALSE(state::GameManager::SavedScene("3").empty());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    // Also runs before the first row, so that each starts with empty saved values and hidden
    // targets whatever the row before left or failed to finish.
    Reset();
    row.play();
  }
}

}  // namespace

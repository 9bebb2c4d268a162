// The buttons of the panel that edits a running game, each a row pressed on a small stage of labels.

#include "engine/core/clock.h"
#include "engine/text/label.h"
#include "engine/ui/pointer_listener.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;
using state::Game;

// The `each` row makes three labels, number, speed and words, all reading "0". The two rows of the
// list share one dropDown label and hide the same list, while toggle writes to a label of its own
// that starts at "items".
constexpr std::string_view kPanel = R"(
- {name: game, with: [GameManager]}
- {each: {n: [number, speed, words]}, name: $n, with: [Label: {text: "0"}]}
- {name: dropDown, children: [{name: chosen, with: [Label: {text: items}]}]}
- name: list
  children:
    - {name: scene, with: [test_Gm_choose: {_isScene: true, _dropDown: /dropDown, _hideObject: /list}]}
    - {name: items, with: [test_Gm_choose: {_isItems: true, _dropDown: /dropDown, _hideObject: /list}]}
- {name: down, with: [test_buttonChangeNum: {_upOrDown: true, _text: /number}]}
- {name: up, with: [test_buttonChangeNum: {_text: /number}]}
- {name: slower, with: [test_button_speed: {_slower: true, _text: /speed}]}
- {name: faster, with: [test_button_speed: {_faster: true, _text: /speed}]}
- {name: toggle, with: [test_itemsOrScene], children: [{name: words, with: [Label: {text: items}]}]}
)";

struct DeveloperPanel : testing::Test {
  void SetUp() override {
    stage.Open(std::string(kPanel));
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
  }

  // The default hold of 0.02 s ends well before the first repeat at 0.14 s, so a plain press
  // counts as one step. Only a longer hold makes a button repeat.
  void Press(const std::string& button, float hold = 0.02f) {
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerDown({}); });
    stage.Run(hold);
    stage[button].Tell<PointerListener>([](PointerListener& listener) { listener.OnPointerUp({}); });
  }

  std::string Text(const std::string& label) { return stage[label].Get<Label>().text; }

  testing_support::Stage stage;
};

TEST_F(DeveloperPanel, EachButtonChangesWhatItSays) {
  struct Row {
    const char* component;
    std::function<void()> play;
  };
  // The rows play in this order on the one stage, so whatever a row leaves behind, such as a
  // hidden list or a changed clock, is there for the next.
  const std::vector<Row> rows{
      {"test_Gm_choose",
       [&] {
         Press("list/scene");
         EXPECT_EQ(Text("dropDown/chosen"), "scene");
         EXPECT_FALSE(stage["list"].IsActive()) << "the list closes on a choice";
         stage["list"].Show();
         stage["list/scene"].Show();
         Press("list/items");
         EXPECT_EQ(Text("dropDown/chosen"), "items");
         EXPECT_FALSE(stage["list/items"].IsActive());
       }},
      {"test_buttonChangeNum",
       [&] {
         Press("down");
         EXPECT_EQ(Text("number"), "0") << "never below 0";
         Press("up");
         EXPECT_EQ(Text("number"), "1");
         // From 1, a hold of 0.3 s adds one at 0 s, at 0.14 s and at 0.27 s, which makes 4; the
         // next step would fall at 0.40 s, after the release.
         Press("up", 0.3f);
         EXPECT_EQ(Text("number"), "4") << "at once, after 0.14 s and 0.13 s more";
       }},
      {"test_button_speed",
       [&] {
         std::string seen;
         // The second press of slower finds the speed at its floor of 0.1 and leaves it there.
         // Five of faster then give 1, 2, 3 and 4, and the last stays at 4, the top.
         for (const char* button : {"slower", "slower", "faster", "faster", "faster", "faster", "faster"}) {
           Press(button);
           seen += Text("speed") + " ";
         }
         EXPECT_EQ(seen, "0.1 0.1 1 2 3 4 4 ");
         EXPECT_EQ(Time().scale, 4);
         // The presses leave the clock at four times its speed, and the next row runs on that same
         // clock.
         Time().scale = 1;
       }},
      {"test_itemsOrScene",
       [&] {
         // Three presses, so that the change is seen both ways and then once more from the start.
         std::string seen;
         for (int i = 0; i < 3; ++i) {
           Press("toggle");
           seen += Text("toggle/words") + " ";
         }
         EXPECT_EQ(seen, "scene items scene ");
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.component);
    row.play();
  }
}

}  // namespace

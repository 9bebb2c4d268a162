// The picture bubbles.

#include <set>

#include "engine/graphics/box.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/label.h"
#include "game/interface/speech_bubble.h"
#include "game/state/game_manager.h"
#include "playing.h"

namespace {

using namespace engine;

// Each type gets a stage of its own with a bare GameManager, so nothing made for the first type
// can be found by the second.
TEST(PictureBubbles, ShowTheirPictureForTheirTimeAndAreMadeOnce) {
  for (const int type : {0, 1}) {
    SCOPED_TRACE(type);
    testing_support::Stage stage;
    // The text goes through fmt, so each doubled brace comes out as one, and the lone pair after
    // _type takes the number.
    stage.Open(fmt::format(R"(
- {{name: game, with: [GameManager]}}
- {{name: bubble, active: false, at: [2, 1], with: [showChatPic: {{_picName: heart, _type: {}, _scale: [1.5, 1.5], _waitingTime: 1}}]}})",
                           type));
    stage.Frames();
    stage["game"].Get<state::GameManager>().BecomeInstance();
    // The second time round shows the same object again. A bubble that built its picture at each
    // showing would then have two children, which the count below would catch.
    for (int time = 0; time < 2; ++time) {
      stage["bubble"].Show();
      stage.Run(0.5f);
      Object& background = stage["bubble"].Child(0);
      // The backgrounds are numbered from one and the types from zero: type 0 gives chatPicBg1,
      // type 1 gives chatPicBg2.
      EXPECT_EQ(background.Name(), fmt::format("chatPicBg{}", type + 1));
      EXPECT_EQ(background.LocalScale().x, 1.5f);
      Object& picture = background.Child("body/heart");
      EXPECT_EQ(picture.Get<SpriteRenderer>().sprite.Name(), "UI/chatPic#heart");
      EXPECT_TRUE(picture.IsActive());
      EXPECT_EQ(stage["bubble"].ChildCount(), 1);
      // With the 0.5 seconds already run this makes 1.1, just past the waiting time of 1, so the
      // bubble must have hidden itself by now.
      stage.Run(0.6f);
      EXPECT_FALSE(stage["bubble"].IsActive());
    }
  }
}

}  // namespace

namespace {

struct SpeechBubbles : testing_support::Playing {};

// The plain and the rich bubbles are separate objects in two groups, so none is shown under both
// settings and no label is carried over from one to the other.
TEST_F(SpeechBubbles, GrowToTheirLinesWithEitherLabel) {
  StartInPlace(R"(
    - {each: {rich: [plain, rich]}, name: $rich, children: [
        {name: long, active: false, at: [-4, 0.6], with: [showChat: {_num: "208"}]},
        {name: short, active: false, at: [4, 1.2], with: [showChat: {_num: "107"}]}]}
)");
  for (const bool rich : {false, true}) {
    // Set before the bubbles are shown, since the kind of label is checked on what the showing
    // makes.
    state::Game().isTextPro = rich;
    const std::string group = std::string("scene/") + (rich ? "rich/" : "plain/");
    for (const char* bubble : {"long", "short"}) stage[group + bubble].Show();
    stage.Run(2);
    for (const auto& [bubble, lines] : {std::pair{"long", 3}, std::pair{"short", 1}}) {
      SCOPED_TRACE(group + bubble);
      ASSERT_TRUE(Sees(group + bubble));
      const Object& body = stage[group + bubble].Child(0).Child(0);
      const Label& text = body.Child("Text").Get<Label>();
      EXPECT_EQ(text.rich, rich);
      EXPECT_EQ(text.Lines().size(), lines);
      // A background without a size of its own counts as height 0 and fails the check, where
      // reading the empty value would not be valid.
      const float height = body.Child("bg").Get<SpriteRenderer>().size.value_or(Vec2(0)).y;
      // Three lines stand 0.3 * 3 + 0.35 = 1.25 high with the rich label and 1.2 with the plain
      // one; a single line comes to 0.65 with either.
      EXPECT_NEAR(height, rich ? 0.3f * lines + 0.35f : (lines == 3 ? 1.2f : 0.65f), 0.01f);
    }
  }
}

// Collects the layouts the label goes through while typing, takes the last as the finished one,
// and holds the earlier ones against it.
TEST_F(SpeechBubbles, TypeOutAJapaneseLineWithoutLeavingItsFullStopAloneOrMovingAWordOnTheWay) {
  // Laid out as full as the lines go, this would leave "ま。" alone on the second line.
  stage.Put("text/chat6.txt", "id-text\n107-\"灯台の明かりはずっと消えたまま。\"\n");
  StartInPlace(R"(
    - {name: line, active: false, at: [0, 0.6], with: [showChat: {_num: "107"}]}
)");
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "rich" : "plain");
    state::Game().isTextPro = rich;
    state::Game()._language = 6;
    state::Game()._loadCSV();
    // The same object serves both passes and may still be speaking after the first, so it is
    // hidden to make the next Show a fresh start.
    stage["scene/line"].Hide();
    stage["scene/line"].Show();
    std::vector<std::vector<std::string>> seen;
    for (int frame = 0; frame < 90; ++frame) {
      stage.Frames(1);
      if (!Sees("scene/line")) break;
      std::vector<std::string> lines;
      for (const TextLine& line : stage["scene/line"].Child(0).Child(0).Child("Text").Get<Label>().Lines())
        lines.push_back(line.text);
      // Frames on which no letter was added are dropped, so each entry differs from the one before
      // and the last is the fullest layout seen.
      if (seen.empty() || seen.back() != lines) seen.push_back(lines);
    }
    // Stops here if the bubble was never seen, because back() of an empty vector is undefined.
    ASSERT_FALSE(seen.empty());
    const std::vector<std::string>& whole = seen.back();
    ASSERT_EQ(whole.size(), 2u) << testing::PrintToString(whole);
    // Sizes are in bytes: the two characters take three each in UTF-8, so the second line must
    // hold more than 6.
    EXPECT_GT(whole[1].size(), std::string("ま。").size()) << whole[1];
    for (const std::vector<std::string>& typed : seen) {
      ASSERT_LE(typed.size(), whole.size());
      // Leaves out the last line typed so far, which may be incomplete and is compared by its
      // beginning below.
      for (size_t i = 0; i + 1 < typed.size(); ++i)
        EXPECT_EQ(typed[i], whole[i]) << "a line typed out stays put";
      if (!typed.back().empty()) {
        // With two lines typed, the last is held against whole[1]. A word begun at the end of one
        // line and then moved to the next would fail here or in the loop above.
        EXPECT_TRUE(whole[typed.size() - 1].starts_with(typed.back())) << typed.back();
      }
    }
  }
}

// The lines go from 208 to 107 and back to 208, so the one bubble is reused both for a different
// line and for one it has said before.
TEST_F(SpeechBubbles, ShowNothingOfTheLastLineWhenTheyComeBackWithTheNext) {
  StartInPlace(R"(
    - {name: lines, active: false, with: [Say: {lines: ["208", "107", "208"]}]}
)");
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "rich" : "plain");
    state::Game().isTextPro = rich;
    stage["scene/lines"].Hide();
    stage["scene/lines"].Show();
    const Object& bubble = stage["scene/conversation/bubble"];
    // Held by reference, so _num read in the loop is the number of the line being said on that
    // frame.
    const auto& chat = bubble.Get<interface::showChat>();
    int frames_shown = 0;
    std::set<std::string> said;
    for (int frame = 0; frame < 60 * 16; ++frame) {
      stage.Frames(1);
      // Until the bubble has a child there is no label to reach, and Child(0) below counts on one.
      if (!bubble.IsActive() || bubble.ChildCount() == 0) continue;
      const Label& label = bubble.Child(0).Child(0).Child("Text").Get<Label>();
      const std::string line = state::Game()._array_chat.Last(chat._num, "");
      // Noted before the label is looked at, so a line counts as reached even on frames where its
      // text does not show yet.
      said.insert(chat._num);
      // Old text in a label that is hidden, fully transparent or empty is not seen by the player,
      // so such frames are passed over.
      if (!label.visible || label.color.a == 0 || label.text.empty()) continue;
      ++frames_shown;
      EXPECT_TRUE(line.starts_with(label.text)) << "line " << chat._num << " shows \"" << label.text << '"';
    }
    // A set keeps 208 once, so the three lines leave two numbers.
    EXPECT_EQ(said, (std::set<std::string>{"107", "208"}));
    // Without this the test would pass if the loop had skipped its way through and compared
    // nothing.
    EXPECT_GT(frames_shown, 100);
  }
}

TEST_F(SpeechBubbles, TypeTheirWholeLineBeforeTheyCloseHoweverSlowTheFrames) {
  StartInPlace(R"(
    - {name: long, active: false, at: [-4, 0.6], with: [showChat: {_num: "208"}]}
)");
  const std::string line = state::Game()._array_chat.Last("208", "");
  for (const float frame : {engine::kFixedStep, 0.05f, 0.1f}) {
    SCOPED_TRACE(frame);
    Object& speaker = stage["scene/long"];
    speaker.Show();
    std::string last_read;
    // Counts game time and not frames, so each pace gets the same 20 seconds: 200 steps at 0.1,
    // 400 at 0.05.
    for (float left = 20; speaker.IsActive() && left > 0; left -= frame) {
      // Read before the frame is run, so it keeps what stood there on the last frame the player
      // could read, not what the closing frame may leave behind.
      if (speaker.ChildCount() > 0) last_read = speaker.Child(0).Child(0).Child("Text").Get<Label>().text;
      stage.Frames(1, frame);
    }
    // Line breaks in the label belong to its layout here, so they are taken out before the
    // comparison with the table's line.
    std::erase(last_read, '\n');
    EXPECT_FALSE(speaker.IsActive()) << "the bubble closes in its time";
    EXPECT_EQ(last_read, line) << "the whole line was there to read before it closed";
  }
}

TEST_F(SpeechBubbles, ThatSpeakAtOnceSideBySideDoNotCoverEachOther) {
  StartInPlace(R"yaml(
    - {each: {n: 1..3, x: [-6.6, -4.4, -2.2]}, name: "gull$(n)", active: false, at: [$x, 1.8], with: [showChat: {_num: "107"}]}
    - {name: alone, active: false, at: [5, 1.8], with: [showChat: {_num: "107"}]}
)yaml");
  const auto box = [&](const std::string& bubble) {
    const Object& bg = stage["scene/" + bubble].Child(0).Child(0).Child("bg");
    const Box drawn = bg.Get<SpriteRenderer>().Bounds().value();
    return Box{Vec2(bg.Position()) + drawn.min, Vec2(bg.Position()) + drawn.max};
  };
  // Boxes that merely touch do not overlap: with one from 0 to 2 and the other from 2 to 4, 2 < 2
  // is false.
  const auto overlap = [](const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  // This one says the same line at the same height, 7.2 units from the nearest gull, so its lower
  // edge is the measure of a bubble that nothing has moved.
  stage["scene/alone"].Show();
  stage["scene/gull1"].Show();
  stage.Run(0.5f);
  const float alone = box("alone").min.y;
  EXPECT_NEAR(box("gull1").min.y, alone, 0.01f) << "a bubble with none in its way stays by its speaker";
  // Two more start together beside one already speaking, so both a late arrival and a tie have to
  // be sorted out.
  stage["scene/gull2"].Show();
  stage["scene/gull3"].Show();
  stage.Run(0.5f);
  for (const auto& [a, b] :
       {std::pair{"gull1", "gull2"}, std::pair{"gull2", "gull3"}, std::pair{"gull1", "gull3"}}) {
    EXPECT_FALSE(overlap(box(a), box(b))) << a << " and " << b;
  }
  EXPECT_LT(box("gull3").max.y, 5.4f) << "all are still on the screen";
  for (const char* gull : {"gull1", "gull2", "gull3"}) {
    // The tail's tip, as it is drawn below its pivot, comes down to where the bubble was put.
    const Object& tail = stage["scene/" + std::string(gull)].Child(0).Child(0).Child("tail");
    // Taken through the tail's own transform, so any turn or stretch that aims it counts. The tip
    // should end 0.13 above the bubble's point, within 0.05.
    const Vec2 tip = tail.ToWorld().Apply(Vec2(0, -0.22f));
    EXPECT_NEAR(glm::distance(tip, Vec2(stage["scene/" + std::string(gull)].Position()) + Vec2(0, 0.13f)), 0,
                0.05f)
        << gull << "'s tail reaches its speaker";
  }
  // Long enough for all three gulls to finish, so that the second then speaks with no neighbour.
  stage.Run(4);
  stage["scene/gull2"].Show();
  stage.Run(0.5f);
  EXPECT_NEAR(box("gull2").min.y, alone, 0.01f) << "once the others have gone, it speaks from its own place";
}

TEST_F(SpeechBubbles, APictureBubbleMakesWayTooAndStillPointsAtWhoeverThinksOrSaysIt) {
  StartInPlace(R"yaml(
    - {name: words, active: false, at: [-1, 0.5], with: [showChat: {_num: "107"}]}
    - {name: thought, active: false, at: [-0.5, 0.2], with: [showChatPic: {_picName: bone, _type: 1, _waitingTime: 3}]}
    - {name: said, active: false, at: [0, 0.2], with: [showChatPic: {_picName: heart, _type: 0, _waitingTime: 3}]}
)yaml");
  stage["scene/words"].Show();
  stage.Run(0.5f);
  stage["scene/thought"].Show();
  stage["scene/said"].Show();
  stage.Run(0.5f);
  // Carries two opposite corners into the world, scale included, which gives the right box for a
  // part that is neither turned nor mirrored.
  const auto drawn = [&](const Object& part) {
    const Box box = part.Get<SpriteRenderer>().Bounds().value();
    const Transform to_world = part.ToWorld();
    return Box{to_world.Apply(box.min), to_world.Apply(box.max)};
  };
  const auto overlap = [](const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const Object& words = stage["scene/words"].Child(0).Child(0).Child("bg");
  const Object& cloud = stage["scene/thought"].Child(0).Child("body/cloud");
  const Object& round = stage["scene/said"].Child(0).Child("body/round");
  EXPECT_FALSE(overlap(drawn(words), drawn(cloud)));
  EXPECT_FALSE(overlap(drawn(words), drawn(round)));
  EXPECT_FALSE(overlap(drawn(cloud), drawn(round)));

  // The last puff that shows sits on the thinker's point, and the said one's tail ends on the speaker's.
  const Object& puffs = stage["scene/thought"].Child(0).Child("body/puffs");
  const Object* last = nullptr;
  // Children are taken in order and hidden ones leave the choice as it was, so this ends on the
  // last active puff, or on null if none is.
  for (const Object& puff : puffs.Children()) last = puff.IsActive() ? &puff : last;
  ASSERT_TRUE(last);
  EXPECT_NEAR(glm::distance(Vec2(last->Position()), Vec2(stage["scene/thought"].Position())), 0, 0.05f);
  const Object& tail = stage["scene/said"].Child(0).Child("body/tail");
  // Unlike the tail of a bubble with words, this one ends on the speaker's point itself, with no
  // 0.13 above it.
  EXPECT_NEAR(glm::distance(tail.ToWorld().Apply(Vec2(0, -0.22f)), Vec2(stage["scene/said"].Position())), 0,
              0.05f);
}

}  // namespace

namespace {

struct BubblesAndCloseUps : testing_support::Playing {
  /// How light the screen is just inside a bubble, above the middle of its lower edge, 0 to 1.
  float LightnessAt(const std::string& bubble) {
    // Works for bubbles with words, whose background lies two children down; the step of 0.06 up
    // lands inside the body and not on its edge.
    return LightnessAt(Vec2(stage[bubble].Child(0).Child(0).Child("bg").Position()) + Vec2(0, 0.06f));
  }
  static float LightnessAt(Vec2 world) {
    const Picture picture = Snapshot();
    const Size point = CurrentView().ToScreen(world);
    // World points turn into screen points counted from the bottom, while the picture's rows count
    // from the top: in a picture 720 high, y = 0 is row 719.
    const Vec3 seen = picture.At(point.x, picture.size.y - 1 - point.y);
    return (seen.r + seen.g + seen.b) / 3;
  }
  /// How light the arrow over the boy is drawn, just after it is shown.
  float ArrowLightness() {
    Object& arrow = *state::Game()._boyArrow;
    // Hiding it first starts its showing anew, so two readings are both taken 0.3 seconds in and
    // can be compared.
    arrow.Hide();
    arrow.Show();
    stage.Run(0.3f);
    return LightnessAt(Vec2(arrow.Child("arrow").Position()));
  }
};

// The bubble and the plate share x = -3, so the bubble's usual place is where the plate will be.
// It is checked before the close-up opens, while it is open and after it has gone.
TEST_F(BubblesAndCloseUps, EveryLineReadsOverAnOpenCloseUpClearOfItsPartsAndTheScenesMarksGoUnder) {
  StartInPlace(R"(
    - {name: said, active: false, at: [-3, 1], with: [showChat: {_num: "107"}]}
    - use: closeUp
      name: view
      things:
        - {name: plate, image: "UI/closeUp#knob", at: [-3, 2.3], scale: 2}
        - {name: own, active: false, at: [2, -1], with: [showChat: {_num: "107"}]}
        - {name: remark, active: false, with: [Say: {lines: ["107"]}]}
    - {name: aside, active: false, with: [Say: {lines: ["107"]}]}
)");
  const auto overlap = [](const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const auto plate = [&] {
    const Object& part = stage["scene/view/plate"];
    return part.Get<SpriteRenderer>().Bounds()->Through(part.ToWorld());
  };
  const auto extent = [&](const std::string& bubble) {
    return stage[bubble].Get<interface::showChat>().Extent();
  };

  stage["scene/said"].Show();
  stage.Run(0.5f);
  EXPECT_GT(LightnessAt("scene/said"), 0.7f) << "a bubble over the scene reads";
  // The plate's box is worked out while the close-up is still hidden. Unless the two overlap now,
  // finding them apart later would prove nothing.
  EXPECT_TRUE(overlap(*extent("scene/said"), plate())) << "where the close-up's part will be";
  // Has to be measured before the close-up opens, as the brightness to compare with: an arrow at
  // 0.9 now must come out below 0.54 under it.
  const float arrow = ArrowLightness();
  stage["scene/view"].Show();
  stage["scene/view/own"].Show();
  stage.Run(0.5f);
  // The line has been up for about 1.3 seconds by now, and the checks after this mean something
  // only while it is still there.
  ASSERT_TRUE(Sees("scene/said"));
  EXPECT_GT(LightnessAt("scene/said"), 0.7f) << "a line said before the close-up opened still reads";
  EXPECT_FALSE(overlap(*extent("scene/said"), plate())) << "and has made way for what it shows";
  EXPECT_GT(LightnessAt("scene/view/own"), 0.7f) << "the close-up's own bubble reads over it";
  EXPECT_LT(ArrowLightness(), 0.6f * arrow) << "the arrow over the boy lies under it, whatever his order";

  // The one bubble of the scene's conversation reads over it wherever its lines were given.
  for (const char* given : {"scene/view/remark", "scene/aside"}) {
    // One line is given from inside the close-up and the other from the scene outside it, yet both
    // are spoken by the same conversation bubble.
    SCOPED_TRACE(given);
    stage[given].Show();
    stage.Run(0.5f);
    EXPECT_GT(LightnessAt("scene/conversation/bubble"), 0.7f);
    EXPECT_FALSE(overlap(*extent("scene/conversation/bubble"), plate()));
  }

  // The first bubble is still speaking here, about 2.6 seconds in, so it can be seen to return to
  // its place once the plate no longer shows.
  stage["scene/view"].Hide();
  stage.Run(0.1f);
  EXPECT_GT(LightnessAt("scene/said"), 0.7f);
  EXPECT_TRUE(overlap(*extent("scene/said"), plate())) << "with the close-up gone, it is back by its speaker";
}

}  // namespace

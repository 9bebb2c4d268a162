/*
 * Drives scene loading from YAML text that each test puts in place, then looks at the objects
 * built, the faults reported or the order of life-cycle calls. Stage holds the running engine,
 * Probe is the component whose fields and traced calls are examined, and Shared<Scenes> is the
 * state that the scene-change tests act on. A requested scene arrives only as frames run, so those
 * tests step frames before they look.
 */
#include "engine/core/probe.h"
#include "engine/scene/builder.h"
#include "engine/scene/check.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Stage;

void WithoutAssets(Environment& environment) { environment.asset_folders.clear(); }

TEST(SceneFiles, TemplatesTakeArgumentsWhoseLinksStartAtTheirUse) {
  Stage stage(WithoutAssets);
  stage.Put("templates/props/bell.yaml", R"(
params: {rings: required, size: 2, extras: [], loud: false}
scale: $size
children:
  - {name: clapper$(size), with: [Probe: {link: $rings, partner: .}]}
  - {name: echo, if: $loud}
  - ...$extras)");
  stage.Open(R"(
- {define: big, params: {rings: ~}, use: props/bell, size: 5, rings: $rings, loud: true}
- {name: tower, children: [{name: rope}]}
- {use: props/bell, rings: ../tower, at: [1, 2], children: [{name: own}]}
- {use: big, rings: ~rope, extras: [{each: {n: 1..2, x: [4, 8]}, name: bird$(n), at: [$x, 0]}]})");

  // "../tower" is followed from the bell, where the argument was written, and so finds its
  // sibling. Followed from the clapper that receives it, the path would look for a tower inside
  // the bell.
  EXPECT_EQ(stage["bell/clapper2"].Get<Probe>().link, Link(stage["tower"]));
  EXPECT_EQ(stage["bell"].LocalPosition(), Vec3(1, 2, 0));
  // The echo is left out because loud is false and extras is empty, so the user's own child comes
  // right after the clapper, at index 1.
  EXPECT_EQ(stage["bell"].Child(1).Name(), "own");
  EXPECT_EQ(stage["big/clapper5"].Get<Probe>().link, Link(stage["tower/rope"]));
  EXPECT_EQ(stage["big"].Child(1).Name(), "echo");
  // The bird's x of 8 is local to its parent, and "scale: $size" makes that parent 5 times as
  // large: 8 * 5 = 40.
  EXPECT_EQ(stage["big/bird2"].Position().x, 40);
}

TEST(SceneFiles, EveryMistakeIsReportedWithItsLine) {
  const struct {
    const char* second_line;
    const char* fault;
  } kCases[] = {
      {"- {with: [Nonsense]}", "no component \"Nonsense\""},
      {"- {with: [Probe: {colour: 1}]}", "Probe has no field \"colour\""},
      {"- {with: [Probe: {number: 1.5}]}", "number: expected a whole number"},
      {"- {with: [Probe: {link: ../nobody}]}", "leads to nothing"},
      {"- {with: [Probe: {partner: ../first}]}", "has no Probe"},
      {"- {with: [Probe: {link: ~x}], children: [{name: x}, {name: x}]}", "more than one"},
      {"- {at: [1]}", "expected 3 numbers"},
      {"- {place: [1, 2]}", "an object has no \"place\""},
      {"- {name: $who}", "no parameter $who"},
      {"- {use: missing}", "no template \"missing\""},
      {"- {define: t, params: {a: required}, name: $a, children: [{use: t}]}\n- {use: t, a: 1}",
       "needs \"a\""},
      {"- {define: t, children: [{use: t}, {use: t}]}\n- {use: t}", "uses itself"},
      {"- {each: {a: 0..2, b: [1]}}", "differ in length"},
      {"- {name: a, name: b}", "given twice"},
      {"- {name: ]}", "broken YAML"},
      {"- just words", "expected a map"},
  };
  for (const auto& [second_line, fault] : kCases) {
    Stage stage(WithoutAssets);
    stage.Put("scenes/bad.yaml", std::string("- {name: first}\n") + second_line);
    const std::vector<Fault> faults = BuildScene("bad").faults;
    // Exactly one fault is wanted, even where a template uses itself twice. The assertion ends the
    // whole test at its first failure, so the message names the case.
    ASSERT_EQ(faults.size(), 1) << second_line;
    EXPECT_THAT(faults[0].ToString(),
                testing::AllOf(testing::StartsWith("scenes/bad.yaml:2: "), HasSubstr(fault)));
  }
}

TEST(SceneFiles, OneCheckFindsTheFaultsOfAllFiles) {
  Stage stage(WithoutAssets);
  stage.Put("scenes/a.yaml", "- {with: [One]}\n- {with: [Two]}");
  stage.Put("templates/loop.yaml", "{use: loop}");
  stage.Put("templates/unused.yaml", "{angle: steep}");
  std::vector<std::string> places;
  for (const Fault& fault : CheckAssets()) places.push_back(fmt::format("{}:{}", fault.file, fault.line));
  // Both lines of a.yaml must appear, so one fault doesn't end the check of a file, and a template
  // that no scene uses is checked too.
  EXPECT_THAT(places, testing::IsSupersetOf({"scenes/a.yaml:1", "scenes/a.yaml:2", "templates/loop.yaml:1",
                                             "templates/unused.yaml:1"}));
}

TEST(Scenes, ChangeAtTheEndOfTheFrameAndSendLentObjectsHome) {
  Stage stage(WithoutAssets);
  stage.Put("scenes/next.yaml", "[{name: new, with: [Probe]}]");
  stage.Open(R"(
- {name: root, children: [{name: boy}]}
- {name: old, with: [Probe]}
- {name: ghost, active: false, with: [Probe]})");
  stage["root"].Persist();
  const Link boy = stage["root/boy"];
  const Link old = stage["old"];
  boy->SetParent(*old);
  // The ghost is shown while its scene is already being torn down. No call of its Probe may turn
  // up in the trace below.
  Trace::On("old.off", [&] { stage["ghost"].Show(); });
  // Discards what opening the scene traced, so that the next Take starts at the load.
  Trace::Take();

  Shared<Scenes>().Load("next");
  stage.Frames(2);
  // "old.first" and "old.frame" come after the call to Load, which shows that the old scene still
  // gets its frame before it is replaced.
  EXPECT_THAT(Trace::Take(), ElementsAre("old.first", "old.frame", "old.off", "old.destroy", "new.create",
                                         "new.on", "new.first", "new.frame"));
  EXPECT_FALSE(old);
  // The boy was under "old" when that was destroyed, but belongs to the persisted root, so he is
  // back there and alive.
  EXPECT_EQ(boy->Path(), "root/boy");
  EXPECT_THROW(Shared<Scenes>().Load("../scenes/next"), SceneError);
}

TEST(Scenes, ABackgroundLoadWaitsForItsPictures) {
  Stage stage(WithoutAssets);
  stage.Put("scenes/next.yaml", "[]");
  stage.Open("[]");
  bool decoded = false;
  // The preload hook returns a function that tells whether the object's pictures are ready. The
  // scene must not change while it returns false.
  Shared<Scenes>().preload = [&](Object&) { return [&] { return decoded; }; };
  Shared<Scenes>().LoadInBackground("next");
  stage.Frames(5);
  EXPECT_NE(Shared<Scenes>().ActiveName(), "next");
  decoded = true;
  stage.Frames();
  EXPECT_EQ(Shared<Scenes>().ActiveName(), "next");
}

TEST(Scenes, WithoutAnyTheGameSaysWhereItLooked) {
  Stage stage([](Environment& environment) { environment.asset_folders = {"/nowhere/assets"}; });
  try {
    OpenFirstScene();
    ADD_FAILURE() << "the game started with no scenes";
  } catch (const SceneError& error) {
    EXPECT_THAT(error.what(), HasSubstr("/nowhere/assets"));
  }
}

}  // namespace
}  // namespace engine

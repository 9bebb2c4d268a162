// What `pier-dev check` says of the mistakes that are easiest to make in a scene file.

#include "engine/scene/check.h"
#include "support/engine/stage.h"

namespace {

using namespace engine;

TEST(SceneCheck, PointsAtTheLineOfTheSceneEvenThroughTemplates) {
  const struct {
    const char* entry;
    const char* fault;
  } kCases[] = {
      {"{name: a, with: [gms_ShowObject: {_object: ., _gm: [scene1==1]}]}", "\"scene1==1\" is malformed"},
      {"{name: a, with: [gms_ShowObject: {_object: ., _gm: [sceen1=1]}]}", "needs \"items\" or \"scene\""},
      {"{name: a, with: [gms_ShowObject: {_object: ., _gm: [scene900=1]}]}", "no cell 900"},
      {"{use: pickUp, item: 151, picture: UI/itemsIcon#0}", "no cell 151"},
      {"{use: door, to: \"99x\", arrival: 0}", "\"99x\", which is no scene"},
      {"{use: door, to: \"2\", arrival: 7}", "scene \"2\" has no arrival point 7"},
      {"{name: a, with: [showText: {_num: noSuchText}]}", "text/UI has no text \"noSuchText\""},
      {"{use: talker, say: [199]}", "text/chat has no text \"199\""},
      {"{name: a, with: [showChatPic: {_picName: nothing}]}", "no bubble picture \"nothing\""},
  };
  for (const auto& [entry, fault] : kCases) {
    testing_support::Stage stage;
    stage.Put("scenes/bad.yaml", std::string("- {name: first}\n- ") + entry);
    std::vector<std::string> found;
    for (const Fault& each : CheckAssets()) {
      // CheckAssets takes no file name, so its faults are narrowed here to the scene just written.
      if (each.file.ends_with("scenes/bad.yaml")) found.push_back(each.ToString());
    }
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr(fault))) << entry;
    EXPECT_THAT(found, testing::Each(testing::HasSubstr("scenes/bad.yaml:2: "))) << entry;
  }
}

// A knob, pressed through a collider in the world or through its box on a canvas, with its picture here or
// there, or none. The components are on line 5.
TEST(SceneCheck, FindsWhatIsPressedOffItsPictures) {
  // An empty picture gives the knob no child, and an empty fault means that the scene must draw no
  // report. Rows come in pairs that differ in one thing: the 4 by 1 box over the same picture is
  // faulted without Hotspot and accepted with it.
  const struct {
    const char* components;
    const char* picture;
    const char* fault;
  } kCases[] = {
      {"[CircleCollider: {radius: 0.5}, clickShowObject: {_object: .}]", "[3, 0]",
       "\"knob\" takes presses off its pictures: 0%"},
      {"[CircleCollider: {radius: 0.5}, clickShowObject: {_object: .}]", "[0.2, 0]", ""},
      {"[BoxCollider: {size: [4, 1]}, clickShowObject: {_object: .}]", "[0, 0]",
       "takes presses off its pictures"},
      {"[BoxCollider: {size: [4, 1]}, Hotspot, clickShowObject: {_object: .}]", "[0, 0]", ""},
      {"[BoxCollider: {size: [1, 1]}, clickShowObject: {_object: .}]", "",
       "\"knob\" is pressed where nothing"},
      {"[BoxCollider: {size: [1, 1]}, Hotspot, clickShowObject: {_object: .}]", "", ""},
      {"[BoxCollider: {size: [1, 1]}]", "[3, 0]", ""},
      {"[Rect: {size: [100, 100]}, Button]", "[300, 0]", "\"knob\" takes presses off its pictures"},
      {"[Rect: {size: [100, 100]}, Button]", "[0, 0]", ""},
  };
  for (const auto& [components, picture, fault] : kCases) {
    testing_support::Stage stage;
    const bool interface = std::string_view(components).starts_with("[Rect");
    stage.Put(
        "scenes/bad.yaml",
        fmt::format(
            "- name: panel\n  {}\n  children:\n    - name: knob\n      with: {}\n{}",
            interface ? "with: [Canvas]" : "layer: closeUp", components,
            *picture ? fmt::format("      children: [{{image: UI/closeUp#knob, at: {}}}]\n", picture) : ""));
    std::vector<std::string> found;
    for (const Fault& each : CheckAssets()) {
      if (each.file.ends_with("scenes/bad.yaml")) found.push_back(each.ToString());
    }
    if (!*fault) {
      EXPECT_THAT(found, testing::IsEmpty()) << components << " " << picture;
    } else {
      // ElementsAre wants exactly one fault, so a knob reported twice fails just as one not
      // reported does.
      EXPECT_THAT(found, testing::ElementsAre(testing::AllOf(testing::HasSubstr("scenes/bad.yaml:5: "),
                                                             testing::HasSubstr(fault))))
          << components << " " << picture;
    }
  }
}

}  // namespace

TEST(TextCheck, HoldsEveryLanguageToTheEnglishRows) {
  testing_support::Stage stage;
  stage.Put("text/chat1.txt", "id-text\n100-\"One\"\n101-\"Two,\nstill two\"\n102-Three\n103-Four\n");
  stage.Put("text/chat2.txt",
            "id-text\n101-\"Zwei \\\"zwei\\\"\nnoch zwei\"\n100-Eins\n100-Eins\n109-Neun\n102-Drei\n");
  std::vector<std::string> found;
  for (const Fault& each : CheckAssets()) {
    if (each.file.ends_with("text/chat2.txt")) found.push_back(each.ToString());
  }
  EXPECT_THAT(found, testing::UnorderedElementsAre(
                         testing::EndsWith("chat2.txt:4: \"100\" comes before \"101\" in English"),
                         testing::EndsWith("chat2.txt:5: \"100\" is given twice"),
                         testing::EndsWith("chat2.txt:6: \"109\" is not in the English table"),
                         testing::EndsWith("chat2.txt:7: \"103\" is missing")));
}

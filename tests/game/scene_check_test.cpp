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
      if (each.file.ends_with("scenes/bad.yaml")) found.push_back(each.ToString());
    }
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr(fault))) << entry;
    EXPECT_THAT(found, testing::Each(testing::HasSubstr("scenes/bad.yaml:2: "))) << entry;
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

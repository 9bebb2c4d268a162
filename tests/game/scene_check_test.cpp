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

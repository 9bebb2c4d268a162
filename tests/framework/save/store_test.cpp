/*
 * Tests how stores, their listeners and the login work together, mostly by comparing a diary of
 * callbacks with the order expected. Until a login, SaveDataManager works on the preferences; the
 * login puts file stores in their place, with separate global and slot data if slots are asked
 * for. Slots are copies beside the current values, so the tests change one and look at the other,
 * also across a restart.
 */
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "framework/login/login_flow.h"
#include "framework/save/cloud_save_data.h"
#include "framework/save/file_save_data.h"
#include "framework/save/save_data_manager.h"
#include "framework/save/save_slot_manager.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using namespace testing;

class Store : public Test {
 protected:
  /// A callback of any signature that leaves a word in the diary.
  auto Note(std::string word) {
    // The generic parameter pack accepts whatever arguments an event passes and ignores them. The
    // callback writes through this, so it must not be called once the fixture is gone.
    return [this, word = std::move(word)](const auto&...) { diary.push_back(word); };
  }
  static std::string PathOf(const std::string& name) {
    return Env().data_folder + "/savedatas/" + name + ".sav";
  }
  static void LogInWithSlots() { LoginFlow::CreateLoginFlow(true)->StartLogin(nullptr, nullptr); }

  testing_support::Stage stage;
  std::vector<std::string> diary;
};

// Records each hook the store calls, in the fixture's own diary. The hook after a save clears the
// dirty mark, so one change leads to one save.
struct Block : SubSaveData {
  explicit Block(std::vector<std::string>& diary) : diary(diary) {}
  void OnInitHandle() override { diary.emplace_back("init"); }
  void OnLoadAfterHandle(const std::string&) override { diary.emplace_back("after load"); }
  void OnSaveBeforeHandle(const std::string&) override { diary.emplace_back("before save"); }
  void OnSaveAfterHandle(const std::string&) override {
    diary.emplace_back("after save");
    SetDirty(false);
  }
  std::vector<std::string>& diary;
};

TEST_F(Store, ALoadHoldsAWholeSaveAndReportsLast) {
  const auto store = MakeSaveData<SaveDataForFile>("", Env().data_folder, "file");
  const auto block = std::make_shared<Block>(diary);
  store->RegisterSubData(block);
  // Registering the same block again must have no effect: "init" appears once.
  store->RegisterSubData(block);
  store->OnSavingHandle.Add(Note("saving"));
  // A listener that saves during a save must not start a second one; the diary shows a single
  // "saving" and no endless recursion.
  store->OnSavingHandle.Add([&](const std::string&) { store->SaveDataNow(); });
  store->OnSaveEndHandle.Add(Note("end"));
  store->OnSaveSuccessHandle.Add(Note("saved"));
  store->OnLoadSuccessHandle.Add(Note("loaded"));
  store->LoadData(Note("callback"));
  // The load contains a complete save, and its own success is reported only afterwards, to
  // listeners first and the caller's callback last.
  EXPECT_THAT(diary, ElementsAre("init", "after load", "saving", "before save", "end", "saved", "after save",
                                 "loaded", "callback"));

  diary.clear();
  block->SetDirty();
  // Eleven seconds hold two of the five-second delays, so a block that stayed dirty would be saved
  // twice.
  stage.Run(11);
  EXPECT_THAT(diary, Contains("saved").Times(1));
}

TEST_F(Store, DataThatIsNoSaveFailsALoadAndKeepsTheValues) {
  const auto store = MakeSaveData<SaveDataForFile>("", Env().data_folder, "file");
  store->OnLoadErrorHandle.Add(Note("error"));
  store->SetSaveData(R"({"a":"1"})");
  // The lone bracket is no valid JSON. The load reports one error and leaves a at 1 instead of
  // clearing the store first.
  store->FakeLoadData("[");
  EXPECT_THAT(diary, ElementsAre("error"));
  EXPECT_EQ(store->GetInt("a"), 1);
}

TEST_F(Store, ThePreferencesServeUntilTheLogin) {
  SaveDataManager::SetData("early", 4);
  // The preferences refuse both this call and the slot load, each with an error, so "early" still
  // reads 4 afterwards.
  SaveDataManager::DeleteAllData();
  SaveDataManager::Default().LoadSlot("1", nullptr, Note("refused"));
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(_, "该存档模块不支持槽!"));
  EXPECT_THAT(diary, ElementsAre("refused"));
  EXPECT_EQ(SaveDataManager::GetData("early", 0), 4);

  LoginFlow::CreateLoginFlow(false)->StartLogin(nullptr, nullptr);
  // The login swaps the store without carrying values over: the key is gone from the manager but
  // still in the preferences. Without slots, global and default are one and the same store.
  EXPECT_FALSE(SaveDataManager::HasData("early"));
  EXPECT_EQ(Shared<Preferences>().GetInt("early"), 4);
  EXPECT_EQ(&SaveDataManager::Global(), &SaveDataManager::Default());
}

TEST_F(Store, AReplacedStoreNeitherSavesNorIsHeard) {
  const auto old_store = MakeSaveData<SaveDataForFile>("", Env().data_folder, "old");
  SaveDataManager::SetDefault(old_store);
  old_store->LoadData();
  SaveDataManager::defaultEvent().OnReloadHandle.Add(Note("reload"));
  LoginFlow::CreateLoginFlow(false)->StartLogin(nullptr, nullptr);
  // The manager's listeners no longer follow this store, so its second load adds no further
  // "reload". Its late change reaches the disk neither by timer nor on quitting, and the file
  // stays at "{}".
  old_store->LoadData();
  old_store->SetInt("late", 1);
  stage.Run(6);
  stage.Restart();
  EXPECT_THAT(diary, ElementsAre("reload"));
  EXPECT_EQ(ReadFile(PathOf("old")), StringToBytes("{}"));
}

TEST_F(Store, TheLoginStopsAtTheFirstFailureAndItsHandlerMayTryAgain) {
  // The length byte announces five bytes and none follow. The settings load before the slot
  // descriptions, so that second file must not exist when the failure is reported.
  ReplaceFile(PathOf("settings"), "\x05");
  const auto flow = LoginFlow::CreateLoginFlow(true);
  flow->StartLogin(Note("first"), [&](const std::string& reason) {
    EXPECT_THAT(reason, HasSubstr("cut short"));
    EXPECT_FALSE(FileExists(PathOf("slotDescription")));
    RemoveFile(PathOf("settings"));
    // Starting again from inside the failure handler must work, so the flow has to be ready for a
    // new login before it calls the handler. The first success callback is dropped.
    flow->StartLogin(Note("second"), Note("failed again"));
  });
  EXPECT_THAT(diary, ElementsAre("second"));
  EXPECT_TRUE(flow->IsSuccess());
  EXPECT_TRUE(FileExists(PathOf("slotDescription")));
}

TEST_F(Store, ALoginUnderWayIgnoresAnother) {
  SteamLoginFlow flow;
  flow.StartLogin(Note("first"), nullptr);
  // The first login is still waiting for LoadDataSuccessHandle, so this call is ignored together
  // with its callback.
  flow.StartLogin(Note("second"), nullptr);
  flow.LoadDataSuccessHandle();
  EXPECT_THAT(diary, ElementsAre("first"));
}

TEST_F(Store, SlotsKeepTheirValuesAndDescriptionsAcrossRuns) {
  LogInWithSlots();
  SaveDataManager::Global().SetInt("volume", 80);
  SaveDataManager::SetData("scene", 6);
  SaveSlotManager::SaveSlot("3", SlotParamData{.info = "Ticket office"});
  // Slot 3 keeps scene 6 while the current values move on to 10. The restart writes the 10, and
  // loading the slot later brings back the 6.
  SaveDataManager::SetData("scene", 10);
  stage.Restart();

  LogInWithSlots();
  const SlotDescriptionData& descriptions = *SaveSlotManager::SlotDescriptionData();
  EXPECT_EQ(descriptions.GetSlotParamData("3").value().info, "Ticket office");
  EXPECT_EQ(SaveDataManager::GetData("scene", 0), 10);
  SaveSlotManager::LoadSlot("3");
  EXPECT_EQ(SaveDataManager::GetData("scene", 0), 6);
  // Global values live in a store of their own: loading a slot does not alter them, and they are
  // not visible through the default store.
  EXPECT_EQ(SaveDataManager::Global().GetInt("volume"), 80);
  EXPECT_FALSE(SaveDataManager::HasData("volume"));

  SaveSlotManager::Events().OnSlotChangedHandle.Add(Note("changed"));
  SaveSlotManager::Events().OnSlotDeleteSuccessHandle.Add(Note("deleted"));
  SaveSlotManager::DeleteSlot("3", Note("callback"));
  // Listeners hear of the change and then the deletion before the caller's callback runs.
  EXPECT_THAT(diary, ElementsAre("changed", "deleted", "callback"));
  EXPECT_FALSE(SaveSlotManager::HasSlot("3"));
  EXPECT_EQ(descriptions.ExistSlotCount(), 0);
}

TEST_F(Store, TheCloudHoldsNothing) {
  const auto cloud = MakeSaveData<SaveDataForICloud>("");
  cloud->SetInt("a", 1);
  // The written value is discarded. GetInt returns the caller's default, but GetString gives an
  // empty string whatever the fallback.
  EXPECT_EQ(cloud->GetInt("a", 7), 7);
  EXPECT_EQ(cloud->GetString("a", "fallback"), "");
}

}  // namespace
}  // namespace framework

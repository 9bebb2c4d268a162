/*
 * Follows saves from login through SaveDataManager to the bytes on disk, and back after a restart.
 * A login loads the main file, copies an existing one to a dated backup and rewrites it; later
 * changes wait for five seconds of game time, an explicit save or quitting. On disk a save is a
 * length, that many bytes of JSON and zero padding. The failure tests check that a save that
 * cannot be read or replaced keeps its bytes, and that a failed write stays pending until it
 * succeeds.
 */
#include <filesystem>

#include "engine/graphics/picture.h"
#include "engine/storage/files.h"
#include "framework/login/login_flow.h"
#include "framework/save/file_save_data.h"
#include "framework/save/save_data_manager.h"
#include "support/engine/faulty_disk.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using namespace std::chrono;
using namespace testing;
namespace fs = std::filesystem;

class FileStore : public Test {
 protected:
  /// Logs in, and gives the reason if that fails.
  static std::optional<std::string> LogIn() {
    std::optional<std::string> failure;
    // failure is read as soon as StartLogin returns, so this helper relies on the file login
    // finishing, and reporting any error, within the call.
    LoginFlow::CreateLoginFlow(false)->StartLogin(nullptr,
                                                  [&](const std::string& reason) { failure = reason; });
    return failure;
  }
  // Strips length and padding, leaving the JSON. value() throws if the file cannot be read, so a
  // lost save cannot pass for an empty one.
  std::string Saved() const { return BytesToString(ReadFile(main_file).value()); }

  testing_support::Stage stage{[](engine::Environment& environment) {
    // A fixed clock makes the backup's name predictable.
    environment.calendar = [] { return local_days(2027y / March / 5) + 7h + 4min + 59s; };
  }};
  // Both paths read Env() and so must be declared after stage, which sets up the environment they
  // refer to.
  const std::string main_file = Env().data_folder + "/savedatas/savedata.sav";
  // The digits are year, month, day, hour and minute without leading zeros: 2027, 3, 5, 7, 4. The
  // 59 seconds do not appear.
  const std::string backup_file = Env().data_folder + "/savedatas_backup/savedata_20273574.sav";
};

TEST_F(FileStore, TheFirstLoginWritesAnEmptySave) {
  EXPECT_EQ(LogIn(), std::nullopt);
  // One length byte, two bytes of text and 253 zeros fill 256 bytes. No save existed before, hence
  // no backup.
  EXPECT_EQ(ReadFile(main_file), "\x02{}" + std::string(253, '\0'));
  EXPECT_FALSE(FileExists(backup_file));
}

TEST_F(FileStore, ALoginBacksTheFileUpAndRewritesIt) {
  // \x1C announces 28 bytes, exactly the text up to its closing brace, so "trailing" is ignored.
  // The backup keeps the original bytes, while the main file is rewritten compactly.
  const std::string original = "\x1C{ \"x\": \"1,5\", \"word\": \"ab\" }trailing";
  ReplaceFile(main_file, original);
  EXPECT_EQ(LogIn(), std::nullopt);
  EXPECT_EQ(ReadFile(backup_file), original);
  EXPECT_EQ(Saved(), R"({"x":"1,5","word":"ab"})");
  EXPECT_EQ(SaveDataManager::GetData("x", 0.f), 1.5f);
  // A stored value that is no number reads as 0; the caller's default serves only for an absent
  // key.
  EXPECT_EQ(SaveDataManager::GetData("word", 7), 0);
  EXPECT_EQ(SaveDataManager::GetData("absent", 7), 7);
}

TEST_F(FileStore, AChangeIsWrittenAfterFiveSecondsOfGameTimeOrOnQuitting) {
  LogIn();
  SaveDataManager::SetData("scene", "6");
  stage.Run(4.9f);
  // With the scale at 0 the second that passes adds no game time: the count stands at 4.9, below
  // five, and the later 0.2 takes it past the limit.
  Time().scale = 0;
  stage.Run(1);
  EXPECT_EQ(Saved(), "{}");
  Time().scale = 1;
  stage.Run(0.2f);
  EXPECT_EQ(Saved(), R"({"scene":"6"})");

  SaveDataManager::SetData("dog", true);
  SaveDataManager::DeleteData("scene");
  // The restart must write the pending changes, since no time has passed since they were made.
  stage.Restart();
  EXPECT_EQ(Saved(), R"({"dog":"1"})");
}

TEST_F(FileStore, OutsidePlayAChangeIsWrittenAtOnce) {
  Env().playing = false;
  LogIn();
  SaveDataManager::SetData("x", -12.25f);
  EXPECT_EQ(Saved(), R"({"x":"-12.25"})");
}

TEST_F(FileStore, ADamagedSaveFailsTheLoadAndNothingIsOverwritten) {
  // The first six have a bad or cut-off length or no complete text after it: \x20, for instance,
  // announces 32 bytes that are not there. The others are framed properly but hold broken UTF-8,
  // extreme nesting, a value that is not a string, or something other than a single object.
  const std::string damaged[] = {"",
                                 std::string(256, '\0'),
                                 "\x80",
                                 "\x20{\"cut\":",
                                 "\xFF\xFF\xFF\xFF\x7F{}",
                                 "\x80\x80\x80\x80\x80\x80\x01",
                                 StringToBytes("{\"a\":\"\xC3\x28\"}"),
                                 StringToBytes(std::string(1'000'000, '[')),
                                 StringToBytes(R"({"a":{"b":"c"}})"),
                                 StringToBytes(R"({"a":1})"),
                                 StringToBytes(R"({"a":null})"),
                                 StringToBytes(R"("text")"),
                                 StringToBytes("{}{}")};
  // The fixed clock gives any backup this same name, so backing up a damaged file would replace
  // "good".
  ReplaceFile(backup_file, "good");
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(PrintToString(bytes.substr(0, 20)));
    ReplaceFile(main_file, bytes);
    EXPECT_THAT(LogIn(), Optional(Not(IsEmpty())));
    // After a failed load, neither an explicit save, nor the timer, nor quitting may touch the
    // file.
    SaveDataManager::SetData("a", 1);
    SaveDataManager::SaveNow();
    stage.Run(6);
    stage.Restart();
    EXPECT_TRUE(ReadFile(main_file) == bytes);
    EXPECT_EQ(ReadFile(backup_file), "good");
  }
}

TEST_F(FileStore, AFailedWriteIsReportedAndTriedAgain) {
  LogIn();
  std::vector<std::string> outcomes;
  SaveDataManager::defaultEvent().OnSaveFailHandle.Add(
      [&](const std::string&) { outcomes.emplace_back("fail"); });
  SaveDataManager::defaultEvent().OnSaveSuccessHandle.Add([&] { outcomes.emplace_back("success"); });
  fs::remove(main_file);
  // A folder in the file's place makes the write fail. Once it is removed, the pending change must
  // reach the disk without another SetData.
  fs::create_directory(main_file);

  SaveDataManager::SetData("a", 1);
  stage.Run(6);
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(StartsWith("文件写入失败" + main_file + ":")));
  fs::remove(main_file);
  stage.Run(15);
  EXPECT_THAT(outcomes, ElementsAre("fail", "success"));
  EXPECT_EQ(Saved(), R"({"a":"1"})");
}

TEST_F(FileStore, AFullOrReadOnlyDiskIsLoggedAndTheSaveOnItKept) {
  const std::string folder = fs::path(main_file).parent_path();
  LogIn();
  for (const bool read_only : {false, true}) {
    SCOPED_TRACE(read_only ? "read-only" : "full");
    // Each round starts from a small save known to be on disk, whose bytes must survive the
    // failing write.
    SaveDataManager::SetData("scene", "6");
    SaveDataManager::SaveNow();
    stage.Run(1);
    const std::string before = ReadFile(main_file).value();
    {
      // Just one of the two faults is switched on per round, and leaving the block ends it before
      // the folder is listed.
      std::optional<testing_support::FullDisk> full;
      std::optional<testing_support::ReadOnlyFolder> locked;
      if (read_only) {
        ASSERT_TRUE(locked.emplace(folder).works()) << "cannot make " << folder << " read-only here";
      } else {
        full.emplace(300);
      }
      SaveDataManager::SetData("scene", std::string(1000, 'x'));
      SaveDataManager::SaveNow();
      stage.Run(6);
      // The write may be tried several times in these six seconds, so the number of errors is left
      // open, but each must name this file.
      EXPECT_THAT(stage.TakeErrors(),
                  AllOf(Not(IsEmpty()), Each(StartsWith("文件写入失败" + main_file + ":"))));
      EXPECT_EQ(ReadFile(main_file), before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "a temporary file is left";
  }
  // The long value is still pending from the last failed write; the restart gets it onto the
  // working disk and the login reads it back.
  stage.Restart();
  EXPECT_EQ(LogIn(), std::nullopt);
  EXPECT_EQ(SaveDataManager::GetData("scene", std::string()), std::string(1000, 'x'));
}

TEST_F(FileStore, ABackupThatFailsDoesNotStopTheLoad) {
  // A bare null loads without error, unlike a null inside an object. The file in the backup
  // folder's place costs one logged error but not the login.
  ReplaceFile(main_file, StringToBytes("null"));
  ReplaceFile(Env().data_folder + "/savedatas_backup", "a file in the folder's place");
  EXPECT_EQ(LogIn(), std::nullopt);
  EXPECT_THAT(stage.TakeErrors(), SizeIs(1));
}

TEST_F(FileStore, TheUserIdGoesIntoKeysFileNamesAndDiagnostics) {
  const auto store = MakeSaveData<SaveDataForFile>("p1", Env().data_folder, "savedata");
  store->Setting().debugMode = true;
  // Callers use the bare key; the store adds the prefix p1_, and the file name carries both the
  // user id and the slot.
  store->SetInt("items3", 5);
  store->SaveDataNow("3");
  EXPECT_TRUE(store->GetBool("items3"));
  EXPECT_EQ(ReadFile(Env().data_folder + "/savedatas/savedata_p1_3.sav"),
            StringToBytes(R"({"p1_items3":"5"})"));
  EXPECT_THAT(stage.Log(), Contains("[Debug Slot_p1]:SetInt:key=p1_items3 value=5"));
}

TEST_F(FileStore, ASlotKeepsItsPicture) {
  const auto store = MakeSaveData<SaveDataForFile>("", Env().data_folder, "savedata");
  // Two pixels of four bytes each; they must come back byte for byte.
  const auto icon = std::make_shared<const Picture>(Picture{{2, 1}, {255, 0, 0, 255, 0, 9, 0, 255}});
  store->SaveSlot("3", SlotSaveParam{icon}, nullptr, nullptr);
  SlotSaveParam loaded;
  store->Internal_LoadSlotSaveParam("3", [&](const SlotSaveParam& param) { loaded = param; });
  ASSERT_TRUE(loaded.icon);
  EXPECT_EQ(loaded.icon->pixels, icon->pixels);
  EXPECT_FALSE(store->LoadSlotCapture("4"));

  ReplaceFile(Env().data_folder + "/savedatas/capture/3.png", "no picture");
  EXPECT_FALSE(store->LoadSlotCapture("3"));
  // The single error belongs to the unreadable picture of slot 3: asking for slot 4, which has
  // none, logs nothing.
  EXPECT_THAT(stage.TakeErrors(), ElementsAre(StartsWith("截图读取失败：3====")));
}

TEST_F(FileStore, ASlotNameCannotLeadOutOfTheFolder) {
  LogIn();
  int failures = 0;
  const auto count = [&](const std::string&, const std::string&) { ++failures; };
  // Put into a path, the first name would climb to out.sav in the data folder and the second would
  // reach the main save. Both are refused through the failure callback.
  SaveDataManager::Default().SaveSlot("/../../out", std::nullopt, nullptr, count);
  SaveDataManager::Default().DeleteSlot("/../savedata", nullptr, count);
  EXPECT_EQ(failures, 2);
  EXPECT_FALSE(FileExists(Env().data_folder + "/out.sav"));
}

}  // namespace
}  // namespace framework

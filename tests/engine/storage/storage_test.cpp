/*
 * Tests file replacement and the preferences kept on top of it, against real files in the stage's
 * data folder. A replacement must be all or nothing, so the tests look at the bytes that remain
 * and also at stray temporary files beside them.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine/faulty_disk.h"
#include "support/engine/stage.h"

namespace engine {
namespace {

using testing_support::FullDisk;
using testing_support::Stage;

TEST(Files, AWriteThatFailsHalfwayLeavesTheOldFileAndNoOther) {
  Stage stage;
  const std::string folder = Env().data_folder + "/new/folder";
  // The length is given because the text holds a zero byte; without it the string would end after
  // "old".
  const std::string old_bytes("old\0bytes", 9);
  ReplaceFile(folder + "/file", old_bytes);
  {
    // The disk gives out at 100 of the 200 bytes, in the middle of the write. The block ends its
    // effect before the file is read back.
    const FullDisk full(100);
    EXPECT_THROW(ReplaceFile(folder + "/file", std::string(200, 'x')), std::system_error);
  }
  EXPECT_EQ(ReadFile(folder + "/file"), old_bytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(Files, AReplacementClearsWhatAKilledWriterLeftAndNothingOfALiveOne) {
  Stage stage;
  const std::string file = Env().data_folder + "/file";
  // No process can have the first number; the second is this test's parent, which is alive.
  const std::string orphan = file + ".4194305.tmp";
  const std::string busy = file + "." + std::to_string(getppid()) + ".tmp";
  // Twenty nines don't fit in 64 bits, so this name tests that an overflowing number isn't cut
  // down to some valid process number.
  const std::string huge = file + ".99999999999999999999.tmp";
  for (const std::string& left : {orphan, busy, huge, file + ".notes.tmp"}) ReplaceFile(left, "left");
  ReplaceFile(file, "new");
  EXPECT_FALSE(FileExists(orphan));
  EXPECT_TRUE(FileExists(busy));
  EXPECT_TRUE(FileExists(huge)) << "a number too big for a process is no writer's";
  EXPECT_TRUE(FileExists(file + ".notes.tmp"));
  EXPECT_EQ(ReadFile(file), "new");
}

TEST(Files, OnlyAMissingFileReadsAsNothing) {
  Stage stage;
  EXPECT_EQ(ReadFile(Env().data_folder + "/missing"), std::nullopt);
  // A folder exists but can't be read as a file, which has to throw: an empty result would tell
  // the caller that nothing is there.
  EXPECT_THROW(ReadFile(Env().data_folder), std::system_error);
}

TEST(Preferences, AreWrittenOnQuittingAndKeepTheirTypes) {
  Stage stage;
  Shared<Preferences>().SetString("name", "灯 \"pier\"");
  Shared<Preferences>().SetInt("visits", -3);
  Shared<Preferences>().SetFloat("volume", 2);
  Shared<Preferences>().SetInt("gone", 1);
  Shared<Preferences>().Remove("gone");
  stage.Restart();

  const Preferences& preferences = Shared<Preferences>();
  EXPECT_EQ(preferences.GetString("name"), "灯 \"pier\"");
  EXPECT_EQ(preferences.GetInt("visits"), -3);
  EXPECT_EQ(preferences.GetFloat("volume"), 2);
  // A whole float must come back from the file as a float. Were 2.0 stored as a plain 2, GetInt
  // would find it and not fall back to 7.
  EXPECT_EQ(preferences.GetInt("volume", 7), 7);
  EXPECT_FALSE(preferences.Has("gone"));
}

TEST(Preferences, ADamagedFileIsSetAside) {
  Stage stage;
  const std::string path = Env().data_folder + "/preferences.json";
  // The closing brace is missing. The file has to be in place before the first use of Preferences
  // below.
  ReplaceFile(path, R"({"visits": 3)");
  EXPECT_FALSE(Shared<Preferences>().Has("visits"));
  EXPECT_EQ(ReadFile(path + ".damaged"), R"({"visits": 3)");
}

}  // namespace
}  // namespace engine

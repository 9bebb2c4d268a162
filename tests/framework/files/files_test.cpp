/*
 * Exercises FileControll's reading, writing, copying and deleting on real files below
 * Env().data_folder, then runs a sample scene that writes files of its own. In() builds each path,
 * and the stage collects the log and errors that operations leave when they report a failure
 * without throwing. Within a test the steps build on one another's files, so their order matters.
 */
#include "engine/text/label.h"
#include "framework/files/file_controll.h"
#include "framework/files/samples.h"
#include "support/engine/stage.h"

namespace framework {
namespace {

using namespace testing;

struct Files : Test {
  static std::string In(std::string_view name) { return fmt::format("{}/{}", Env().data_folder, name); }
  testing_support::Stage stage;
};

TEST_F(Files, LinesComeBackWhateverTheirEnds) {
  // The text opens with a byte order mark and ends its lines in three ways: \r\n, \n and a bare
  // \r. The bare \r must close "two", so that the appended "three" comes back as a separate line.
  FileControll::WriteFile(In("log"), "\xEF\xBB\xBFone\r\n\ntwo\r");
  FileControll::CreatFile(In("log"), true, {"three"});
  EXPECT_THAT(FileControll::LoadFile(In("log")), Optional(ElementsAre("one", "", "two", "three")));
  EXPECT_FALSE(FileControll::CreateFile(In("log")));
  FileControll::WriteFile(In("log"), false, {"anew"});
  EXPECT_EQ(FileControll::ReadFile(In("log")), "anew\n");

  FileControll::DeleteFile(In("log"));
  EXPECT_FALSE(FileControll::LoadFile(In("log")));
  EXPECT_THAT(stage.Log(), Contains(StartsWith("文件未能读取")));
}

TEST_F(Files, ErrorsAreLoggedOrThrownAsEachOperationSays) {
  // With the folder "no" absent, CreatFile throws while WriteFile only logs. Of the two copies
  // onto the existing "b", just the one whose last argument is false adds an error, which makes
  // two in all.
  EXPECT_THROW(FileControll::CreatFile(In("no/file"), false, {}), std::system_error);
  FileControll::WriteFile(In("no/file"), "bytes");
  for (const char* name : {"a", "b"}) EXPECT_TRUE(FileControll::CreateFile(In(name)));
  FileControll::CopyFile(In("a"), In("b"), true);
  FileControll::CopyFile(In("a"), In("b"), false);
  EXPECT_THAT(stage.TakeErrors(),
              ElementsAre(StartsWith("文件写入失败" + In("no/file:")), StartsWith("拷贝文件失败：")));
}

TEST_F(Files, ATreeIsCopiedPastAFileThatFails) {
  for (const char* folder : {"from/deep", "to/blocked"}) EXPECT_TRUE(FileControll::CreateFolder(In(folder)));
  // "blocked" is a file in the source but a folder in the target, so that one copy must fail while
  // the others go on. Each file holds its own path as text, which shows that to/old was
  // overwritten from from/old.
  for (const char* file : {"from/blocked", "from/old", "from/deep/new", "to/old"}) {
    FileControll::WriteFile(In(file), file);
  }
  FileControll::CopyFolder(In("from"), In("to/"));
  EXPECT_EQ(FileControll::ReadFile(In("to/old")), "from/old");
  EXPECT_EQ(FileControll::ReadFile(In("to/deep/new")), "from/deep/new");
  EXPECT_THAT(stage.Log(), Contains(StartsWith("拷贝失败:")));
}

TEST_F(Files, TheSamplesWriteTheirRecords) {
  stage.Open(
      fmt::format("[{{name: sample, with: [Label, useSave, saveXml: {{path: '{}'}}]}}]", In("team.xml")));
  for (const char* action : {"_IE", "_saveByBin", "CreateXML"}) stage["sample"].Call(action);
  stage.Run(1.1f);
  EXPECT_EQ(stage["sample"].Get<Label>().text, "10");
  EXPECT_THAT(ReadFile(In("saveByXml.txt")), Optional(HasSubstr("<items tapy=\"items\">")));
  EXPECT_THAT(ReadFile(In("saveByBin.txt")), Optional(Not(IsEmpty())));
  EXPECT_THAT(ReadFile(In("team.xml")), Optional(HasSubstr("<student>")));

  // CreateXML made team.xml while there was none; with a file in place it must leave the content
  // alone.
  FileControll::WriteFile(In("team.xml"), "mine");
  stage["sample"].Call("CreateXML");
  EXPECT_EQ(ReadFile(In("team.xml")), "mine");
}

}  // namespace
}  // namespace framework

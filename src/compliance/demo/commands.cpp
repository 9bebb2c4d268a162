// Developer commands that put the kit into the states that are tedious to reach by playing.

#include "engine/core/commands.h"

#include "compliance/rules/dates.h"
#include "compliance/system/system.h"
#include "compliance/windows/register_window.h"
#include "compliance/windows/warnings.h"

namespace compliance {
namespace {

/// A number of nobody's, in a district that does not exist. Its check character is not worked out.
std::string MadeUpNumber(int age, std::string_view sequence = "001") {
  // Six digits of district, the birth year, 0101 for 1 January, the sequence and a last 0 make 18
  // characters: age 30 in 2024 gives 910000199401010010. With a birthday on 1 January, the age is
  // already reached on any day of the year.
  return fmt::format("910000{}0101{}0", int(Today().year()) - age, sequence);
}

void FakeRequest(const std::string& name, const std::string& number, const std::string& account) {
  AddictionRegisterWindow::Internal_RequestRegister(name, number, account, "");
}

void SetPlayEnd() {
  // Without a time rule there is no limit to copy into the played time.
  if (!Kit().timeLimitData) return;
  Kit().SetPlayedSeconds(Kit().timeLimitData->limitAccumulativeValue);
  if (Env().playing) Kit().CheckTimeEnd();
}

void TestPayAmount(int yuan) {
  // Yuan become fen, so 60 is checked as 6000. A refused payment is not recorded and leaves the
  // totals alone.
  if (Kit().CheckPayAvailable(yuan * 100)) Kit().RecordPayAmount(yuan * 100);
}

// Whether the game is playing is asked when the command runs, not when it is added, since
// AddCommands runs at program start.
void AddForPlay(std::string name, std::function<void()> command) {
  AddDeveloperCommand(std::move(name), [command = std::move(command)] {
    if (Env().playing) command();
  });
}

void AddCommands() {
  AddDeveloperCommand("StartAntiSystem", [] { Kit().StartSystem(); });
  AddDeveloperCommand("CleanPlayInfo", AntiSaveDB::CleanPlayInfo);
  AddDeveloperCommand("SetPlayEnd", SetPlayEnd);
  AddDeveloperCommand("ShowPrivacy", [] { Kit().ShowPrivacy(); });

  AddForPlay("CleanRegisterInfo", [] { Kit().CleanRegisterInfo(); });
  AddForPlay("CleanPayInfo", AntiAddictionSystem::ZeroPayAmounts);
  AddForPlay("FakeRequestAuthentication", [] { FakeRequest("测试甲", MadeUpNumber(30), "test-1"); });
  // The other sequence gives a number that differs from the first one, though the age is the same.
  AddForPlay("FakeRequestInAuthentication", [] { FakeRequest("测试乙", MadeUpNumber(30, "999"), "test-2"); });
  AddForPlay("SetAdult", [] { Kit().Internal_RegisterSuccess(MadeUpNumber(30)); });
  AddForPlay("SetNoAdult", [] { Kit().Internal_RegisterSuccess(MadeUpNumber(12)); });
  AddForPlay("OpenRegisterWindow", [] { AddictionRegisterWindow::Open(); });
  AddForPlay("OpenLimitHourWindow", [] { AddictionWarningWindow::Open(WarningType::limitTime); });
  for (const int yuan : {1, 10, 50, 60, 100, 110}) {
    // The amount is captured by value, because the command runs long after the loop variable is
    // gone.
    AddForPlay(fmt::format("TestPay{}", yuan), [yuan] { TestPayAmount(yuan); });
  }
}

AT_PROGRAM_START(AddCommands());

}  // namespace
}  // namespace compliance

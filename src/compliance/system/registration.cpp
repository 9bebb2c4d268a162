/*
 * Derives the player's standing from the saved guest flag and birth date, and changes both on
 * registration. Nothing is cached, so a newly stored value counts at the next question.
 */
#include "compliance/rules/format.h"
#include "compliance/rules/identity.h"
#include "compliance/system/system.h"
#include "compliance/widgets/toast.h"
#include "compliance/windows/register_window.h"
#include "compliance/windows/warnings.h"

namespace compliance {

int AntiAddictionSystem::CurrentAge() const {
  const std::optional<Date> birth = ParseDate(AntiSaveDB::BirthDay.Get());
  // An age of -1 is not above 17, so a player without a birth date is treated as a minor.
  return birth ? AntiUtil::GetAge(*birth) : -1;
}

void AntiAddictionSystem::CheckRegister() {
  if (!IsAdult() && (!IsRegistered() || IsGuest())) AddictionRegisterWindow::Open();
}

void AntiAddictionSystem::Internal_RegisterSuccess(const std::string& id) {
  const std::string birthday = AntiUtil::GetBrithdayFromIdCard(id);
  // Both values are stored before IsAdult is asked below, because it reads the birth date back.
  AntiSaveDB::IsGuest.Set(false);
  AntiSaveDB::BirthDay.Set(birthday);
  AntiSaveDB::SaveNow();
  log::Info("实名认证成功,生日：{} 是否成年：{}", birthday, FlagToText(IsAdult()));

  if (!IsAdult()) AddictionWarningWindow::Open(WarningType::underAgeWarning);
  AntiMessageBoard::ShowMessage(AntiSetting::General().registerSuccessText);
  Events().OnTimeUIStateChanged();
}

void AntiAddictionSystem::CleanRegisterInfo() {
  AntiSaveDB::BirthDay.Set("");
  AntiSaveDB::SaveNow();
}

void AntiAddictionSystem::CleanAllInfo() {
  AntiSaveDB::CleanPlayInfo();
  CleanRegisterInfo();
  CleanPayInfo();
}

}  // namespace compliance

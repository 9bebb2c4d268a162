#pragma once

#include "compliance/storage/save_file.h"

namespace compliance {

struct StoredText {
  const char* key;
  std::string Get() const { return AntiSaveSystem::GetString(key); }
  void Set(const std::string& value) const { AntiSaveSystem::SetString(key, value); }
};

struct StoredInt {
  const char* key;
  int Get() const { return AntiSaveSystem::GetInt(key); }
  void Set(int value) const { AntiSaveSystem::SetInt(key, value); }
};

struct StoredFlag {
  const char* key;
  bool Get() const { return AntiSaveSystem::GetInt(key) == 1; }
  void Set(bool value) const { AntiSaveSystem::SetInt(key, value); }
};

/// All that the kit stores about a player. Neither the name nor the identity number is among it.
struct AntiSaveDB : AntiSaveSystem {
  static constexpr StoredText BirthDay{"BirthDay"};
  static constexpr StoredFlag IsGuest{"IsGuest"};
  static constexpr StoredFlag HasAgreePrivacy{"HasAgreePrivacy"};

  /// The day that `PlaySeconds` counts for.
  static constexpr StoredText PlayDay{"PlayDay"};
  static constexpr StoredInt PlaySeconds{"PlaySeconds"};
  static constexpr StoredInt GuestPlaySeconds{"GuestPlaySeconds"};

  static constexpr StoredInt PayAmount_Day{"PayAmount_Day"};
  static constexpr StoredInt PayAmount_Week{"PayAmount_Week"};
  static constexpr StoredInt PayAmount_Month{"PayAmount_Month"};
  static constexpr StoredInt PayAmount_Year{"PayAmount_Year"};
  static constexpr StoredInt PayAmount_Permanent{"PayAmount_Permanent"};
  /// The date, and the weekday, on which the totals last rolled over.
  static constexpr StoredInt PayYear{"PayYear"}, PayMonth{"PayMonth"}, PayDay{"PayDay"}, PayWeek{"PayWeek"};

  static void SaveNow() { Save(); }

  /// Forgets play time, guest mode and consent, without saving.
  static void CleanPlayInfo() {
    PlayDay.Set("");
    PlaySeconds.Set(0);
    GuestPlaySeconds.Set(0);
    IsGuest.Set(false);
    HasAgreePrivacy.Set(false);
  }
};

}  // namespace compliance

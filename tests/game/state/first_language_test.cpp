/*
 * Sets up a stage once for each locale and checks which language the game picks on it. The locale
 * string becomes the engine's system language while the machine is being set up, and
 * SystemLanguageId then turns that into the game's own id.
 */
#include "engine/host/system.h"
#include "game/state/game_manager.h"
#include "support/engine/stage.h"

namespace state {
namespace {

using framework::LanguageId;

/// The locale a player's machine reports decides the language of a first start.
TEST(FirstStart, SpeaksTheLanguageOfTheMachinesLocale) {
  // The region counts only for Chinese, where TW and HK give the traditional script; de_AT is
  // simply German. Portuguese and the bare "C" fall back to English.
  const std::pair<const char*, LanguageId> cases[] = {{"zh_CN.UTF-8", LanguageId::ChineseSimplified},
                                                      {"zh", LanguageId::ChineseSimplified},
                                                      {"en_GB.UTF-8", LanguageId::English},
                                                      {"de_AT.UTF-8", LanguageId::German},
                                                      {"ru_RU.UTF-8", LanguageId::Russian},
                                                      {"fr_CA", LanguageId::French},
                                                      {"zh_TW.UTF-8", LanguageId::ChineseTraditional},
                                                      {"zh_HK", LanguageId::ChineseTraditional},
                                                      {"ja_JP.UTF-8", LanguageId::Japanese},
                                                      {"es_MX.UTF-8", LanguageId::Spanish},
                                                      {"ko_KR.UTF-8", LanguageId::Korean},
                                                      {"pt_BR.UTF-8", LanguageId::English},
                                                      {"C", LanguageId::English}};
  for (const auto& [locale, language] : cases) {
    // The copy under the same name is there because some compilers refuse to capture a structured
    // binding directly.
    testing_support::Stage stage([locale = locale](engine::Environment& machine) {
      machine.language = engine::LanguageOfLocale(locale);
    });
    // It takes no argument and asks the current machine, so the stage must still be alive here.
    EXPECT_EQ(SystemLanguageId(), language) << locale;
  }
}

}  // namespace
}  // namespace state

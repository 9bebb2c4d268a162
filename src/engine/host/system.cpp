/*
 * Gathers what the game has to know of the machine from environment variables, the network
 * interfaces and the program's own path. SystemEnvironment puts it together: the locale is picked
 * from the variables first and then mapped to a language through a table. An unset variable reads
 * as an empty one.
 */
#include "engine/host/system.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <filesystem>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The first variable that is not empty wins. LANGUAGE may hold a list such as "de:en", of which
// LanguageOfLocale uses the part before the colon.
std::string_view UserLocale() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Variable(name).empty()) return Variable(name);
  }
  return "C";
}

// A relative XDG_DATA_HOME counts as unset, and so does an empty one, since neither is absolute.
// With HOME=/home/me the result is then /home/me/.local/share/lantern-pier.
fs::path UserDataFolder() {
  const fs::path chosen = Variable("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : fs::path(Variable("HOME")) / ".local/share") / "lantern-pier";
}

/// Whether any interface that leads out of this machine is up and has an address.
bool IsOnline() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool online = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface without an address has a null ifa_addr.
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // Comparing both masked flags with one of them tests two things at once: running is set and
    // loopback is not.
    online |= (family == AF_INET || family == AF_INET6) &&
              (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return online;
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
  using enum SystemLanguage;
  constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {{"zh_CN", kChineseSimplified},
                                                                        {"zh_SG", kChineseSimplified},
                                                                        {"zh_TW", kChineseTraditional},
                                                                        {"zh_HK", kChineseTraditional},
                                                                        {"zh_MO", kChineseTraditional},
                                                                        {"zh", kChinese},
                                                                        {"en", kEnglish},
                                                                        {"C", kEnglish},
                                                                        {"POSIX", kEnglish},
                                                                        {"fr", kFrench},
                                                                        {"de", kGerman},
                                                                        {"ja", kJapanese},
                                                                        {"ko", kKorean},
                                                                        {"ru", kRussian},
                                                                        {"es", kSpanish}};
  // "de_AT.UTF-8" gives "de_AT" here and "de" below. Without a separator, find returns npos and
  // substr keeps the whole name.
  const std::string_view with_region = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view alone = with_region.substr(0, with_region.find('_'));
  // The first row that matches either form wins, so the Chinese regions must stand before plain
  // "zh": "zh_TW" would otherwise match "zh" by its language alone.
  for (const auto& [name, language] : kLanguages) {
    if (name == with_region || name == alone) return language;
  }
  return kOther;
}

Environment SystemEnvironment() {
  // The build links assets/ into the program's folder, and bakes the art there.
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  // The network check is handed over as a function, so it can be repeated later; the language and
  // the seed are settled here.
  return {.data_folder = UserDataFolder(),
          .asset_folders = {fs::proximate(beside / "baked"), fs::proximate(beside / "assets")},
          .seed = std::random_device()(),
          .language = LanguageOfLocale(UserLocale()),
          .is_online = IsOnline};
}

}  // namespace engine

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Linux, Windows and macOS are all `kDesktop`.
enum class Platform { kDesktop, kAndroid, kIphone, kSwitch, kPs4, kPs5, kXbox };

inline bool IsPhone(Platform platform) {
  return platform == Platform::kAndroid || platform == Platform::kIphone;
}
inline bool IsConsole(Platform platform) { return platform >= Platform::kSwitch; }

/// `kChinese` is Chinese that names no script or region.
enum class SystemLanguage {
  kOther,
  kChinese,
  kChineseSimplified,
  kChineseTraditional,
  kEnglish,
  kFrench,
  kGerman,
  kJapanese,
  kKorean,
  kRussian,
  kSpanish,
};

/// The date and time on this machine's wall clock.
std::chrono::local_seconds SystemCalendar();

/// What an application knows of the world outside. The host fills it in, and a test can set any of it.
struct Environment {
  /// Where saves and preferences live.
  std::string data_folder;
  /// Where assets are looked for. Of two files with one name, the later folder's counts.
  std::vector<std::string> asset_folders;
  std::uint32_t seed = 1;
  Platform platform = Platform::kDesktop;
  SystemLanguage language = SystemLanguage::kEnglish;
  std::function<std::chrono::local_seconds()> calendar = SystemCalendar;
  std::function<bool()> is_online = [] { return true; };
  /// False while a developer command runs without the game.
  bool playing = true;
  /// Whether pier-dev, and not the game itself, is the program.
  bool developing = false;
};

/// The running application's environment.
Environment& Env();

}  // namespace engine

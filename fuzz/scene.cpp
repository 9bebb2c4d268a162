// Scene files are written by hand, and templates expand inside them. Any text must build into objects or
// faults with places, never a crash, and building must stop on a template that uses itself.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/builder.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const log::Listener quiet([](log::Level, std::string_view) {});
  static std::optional<Application> application;
  if (!application) {
    application.emplace(
        Environment{.data_folder = "/tmp",
                    .asset_folders = {PIER_SOURCE_DIR "/assets", PIER_SOURCE_DIR "/tests/assets"},
                    .playing = false,
                    .developing = true});
  }
  Shared<Assets>().Put("scenes/fuzz.yaml", std::string(reinterpret_cast<const char*>(data), size));
  const Built built = BuildScene("fuzz", Checking::kOn);
  return 0;
}

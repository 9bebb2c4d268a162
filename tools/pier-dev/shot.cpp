/*
 * Saves a picture of a scene without a window: it runs the game until the Arrival is complete,
 * lets the scene go on for a while, and then writes the file.
 */
#include <cstdio>

#include "arrival.h"
#include "engine/host/headless_host.h"

namespace pier_dev {
namespace {

constexpr int kLongestSide = 8192;
/// Game time in which the splash, the title and a scene change are over.
constexpr float kLongestJourney = 60;

// Sscanf counts 2 for "1280x720", 1 for "1280", and 3 for "1280x720p", where the last letter lands
// in `rest`.
Size ParseSize(const std::string& text) {
  Size size{0};
  char rest = 0;
  // NOLINTNEXTLINE(cert-err34-c): the widths keep both numbers in range, and the count says what was read.
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  // A side out of range is changed by the clamp and so differs: 9000x720 becomes 8192x720 and is
  // refused.
  if (!read || size != glm::clamp(size, 1, kLongestSide)) {
    throw std::invalid_argument(fmt::format("--size: \"{}\" is not a size such as 1280x720", text));
  }
  return size;
}

struct Shot : Subcommand {
  Arrival arrival;
  std::string file;
  std::string size = "1920x1080";
  float seconds = 2;
  std::uint32_t seed = 1;

  void Declare(CommandLine& line, Environment& environment) override {
    line.Add("scene", arrival.scene, "The scene's name");
    line.Add("file", file, "The PNG file to write");
    line.Add("--size", size, "The picture's size (1920x1080)");
    line.Add("--seconds", seconds, "How long the scene runs after arriving (2)");
    line.Add("--seed", seed, "The seed of chance (1)");
    arrival.Declare(line, environment);
  }

  int Run(const Environment& environment) override {
    Environment seeded = environment;
    // The seed has its own field because every subcommand declares its options on one environment;
    // a default of 1 set there would reach `play` as well.
    seeded.seed = seed;
    LogVerdict verdict;
    HeadlessHost host(seeded, ParseSize(size));
    arrival.Enter();
    if (!host.RunUntil([this] { return arrival.HasArrived(); }, kLongestJourney)) {
      throw std::runtime_error(fmt::format("the game did not get to \"{}\"", arrival.scene));
    }
    // Even with --seconds 0 one step runs after the arrival.
    host.Run(std::max(seconds, kFixedStep));
    host.SavePicture(file);
    return verdict.ExitStatus();
  }
};

SUBCOMMAND(Shot, "shot", "Take a picture of a scene, without a window");

}  // namespace
}  // namespace pier_dev

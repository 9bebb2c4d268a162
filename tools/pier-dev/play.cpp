/*
 * Plays the game in a window, starting where the Arrival says, while a Prompt looks for typed
 * commands at the end of each frame.
 */
#include <poll.h>
#include <unistd.h>

#include <utility>

#include "arrival.h"
#include "engine/host/window_host.h"
#include "run.h"

namespace pier_dev {
namespace {

/// Runs the developer commands that are typed on standard input, a line each, and never waits for one.
class Prompt {
 public:
  // Reads a byte at a time, and only when poll reports input, so it does not block. It returns
  // after one command; further lines wait for the next frames.
  void operator()() {
    pollfd input{STDIN_FILENO, POLLIN};
    while (open_ && poll(&input, 1, 0) > 0) {
      // Stays a line break if the read fails, so a last line without one still runs.
      char typed = '\n';
      open_ = read(STDIN_FILENO, &typed, 1) == 1;
      if (typed != '\n') {
        line_ += typed;
      } else if (!line_.empty()) {
        return RunCommand(std::exchange(line_, {}));
      }
    }
  }

 private:
  std::string line_;
  bool open_ = true;
};

struct Play : Subcommand {
  Arrival arrival;
  Prompt prompt;

  void Declare(CommandLine& line, Environment& environment) override {
    line.Add("--scene", arrival.scene, "The scene to begin in");
    line.Add("--seed", environment.seed, "The seed of chance");
    arrival.Declare(line, environment);
  }

  int Run(const Environment& environment) override {
    WindowHost host("Lantern Pier", environment);
    arrival.Enter();
    // Passed by reference, so that a half-typed line is kept in this prompt.
    App().Every(Phase::kFrameEnd, std::ref(prompt));
    host.Run();
    return 0;
  }
};

SUBCOMMAND(Play, "play", "Play in a window; developer commands are typed on standard input");

}  // namespace
}  // namespace pier_dev

/*
 * Looks up and runs developer commands by name, for typed input and for the `run` subcommand,
 * which does so without a window and can keep frames going afterwards.
 */
#include "run.h"

#include <fmt/format.h>

#include <thread>

#include "engine/host/headless_host.h"
#include "subcommand.h"

namespace pier_dev {

void RunCommand(std::string_view name) {
  if (RunDeveloperCommand(name)) return;
  log::Error("There is no command \"{}\". There are: {}", name, fmt::join(DeveloperCommands(), ", "));
}

namespace {

struct RunOne : Subcommand {
  std::string command;
  float seconds = 0;

  void Declare(CommandLine& line, Environment&) override {
    line.Add("command", command, "The command's name");
    line.Add("--seconds", seconds,
             "How long frames go on afterwards, in real time, for a request to finish (0)");
  }

  int Run(const Environment& environment) override {
    // Outlives the host, whose block ends first, so errors logged as the host shuts down count
    // too.
    LogVerdict verdict;
    {
      HeadlessHost host(environment);
      Env().playing = false;
      RunCommand(command);
      while (Time().real_now < seconds && !App().IsQuitRequested()) {
        // Sleeping one step for each step run keeps the frames close to real time.
        std::this_thread::sleep_for(std::chrono::duration<float>(kFixedStep));
        host.Run(kFixedStep);
      }
    }
    return verdict.ExitStatus();
  }
};

SUBCOMMAND(RunOne, "run", "Run a developer command, with the game not playing");

}  // namespace
}  // namespace pier_dev

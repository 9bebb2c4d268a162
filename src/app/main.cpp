/*
 * Runs the game from the command line to the end of the window's loop. The command line is given
 * the environment and parsed before the host takes it, and an exception ends in a message and
 * status 1.
 */
#include <fmt/core.h>

#include "engine/host/command_line.h"
#include "engine/host/system.h"
#include "engine/host/window_host.h"
#include "engine/scene/scenes.h"

int main(int argc, char** argv) try {
  using namespace engine;
  Environment environment = SystemEnvironment();
  CommandLine line("lantern-pier", "A boy, a dog, and a lighthouse that has gone dark.");
  line.AddFolders(environment);
  if (const auto status = line.Parse(argc, argv)) return *status;

  WindowHost host("Lantern Pier", environment);
  OpenFirstScene();
  host.Run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

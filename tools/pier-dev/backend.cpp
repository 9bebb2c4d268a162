/*
 * Runs a local server that stands in for the compliance back end, and prints the address to give
 * to `play`.
 */
#include <unistd.h>

#include "subcommand.h"
#include "support/servers/compliance_backend.h"

namespace pier_dev {
namespace {

struct Backend : Subcommand {
  std::uint32_t port = 0;

  void Declare(CommandLine& line, Environment&) override {
    line.Add("--port", port, "The port to listen on (any that is free)");
  }

  int Run(const Environment&) override {
    const testing_support::ComplianceBackend backend({.port = static_cast<int>(port)});
    fmt::print("Listening until interrupted. To play against it: pier-dev play --backend {}\n",
               backend.Url());
    (void)std::fflush(stdout);
    // The server is a local of Run, so Run must not return while it is in use; an interrupt ends
    // the process here.
    pause();
    return 0;
  }
};

SUBCOMMAND(Backend, "backend", "Run a stand-in for the compliance back end on this machine");

}  // namespace
}  // namespace pier_dev

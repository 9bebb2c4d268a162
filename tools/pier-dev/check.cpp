/*
 * Prints the faults that CheckAssets finds with the game not playing, and exits with 1 if there
 * are any, so that a script can tell.
 */
#include "engine/scene/check.h"

#include "engine/core/application.h"
#include "subcommand.h"

namespace pier_dev {
namespace {

struct Check : Subcommand {
  int Run(const Environment& environment) override {
    const Application application(environment);
    Env().playing = false;
    const std::vector<Fault> faults = CheckAssets();
    for (const Fault& fault : faults) fmt::print("{}\n", fault.ToString());
    return faults.empty() ? 0 : 1;
  }
};

SUBCOMMAND(Check, "check", "Load every scene and template, and print each fault");

}  // namespace
}  // namespace pier_dev

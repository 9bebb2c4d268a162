#include "engine/core/application.h"
#include "engine/core/component_type.h"
#include "subcommand.h"

namespace pier_dev {
namespace {

struct Components : Subcommand {
  int Run(const Environment& environment) override {
    // Each type is described by making one, and a constructor may ask for the application.
    const Application application(environment);
    for (const ComponentType* type : ComponentTypes()) fmt::print("{}\n", Describe(*type));
    return 0;
  }
};

SUBCOMMAND(Components, "components", "List every component type with its fields");

}  // namespace
}  // namespace pier_dev

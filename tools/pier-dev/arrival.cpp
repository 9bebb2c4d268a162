#include "arrival.h"

#include "engine/scene/scenes.h"

namespace pier_dev {

void Arrival::Declare(CommandLine& line, Environment& environment) {
  line.AddChoice("--platform", environment.platform, "The kind of device to act as");
}

void Arrival::Enter() const {
  if (scene.empty()) return OpenFirstScene();
  Shared<Scenes>().Open(scene);
}

}  // namespace pier_dev

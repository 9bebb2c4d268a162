#include "arrival.h"

#include "compliance/setting.h"
#include "engine/scene/scenes.h"

namespace pier_dev {

void Arrival::Declare(CommandLine& line, Environment& environment) {
  line.Add("--backend", backend, "The address of a compliance back end, which switches the kit on");
  line.AddChoice("--platform", environment.platform, "The kind of device to act as");
}

void Arrival::Enter() const {
  if (!backend.empty()) compliance::AntiSetting::Get().UseBackend("lantern-pier", backend);
  if (scene.empty()) return OpenFirstScene();
  Shared<Scenes>().Open(scene);
}

}  // namespace pier_dev

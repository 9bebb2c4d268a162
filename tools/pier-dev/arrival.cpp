#include "arrival.h"

#include <memory>

#include "compliance/setting.h"
#include "engine/scene/scenes.h"
#include "game/state/condition.h"
#include "game/state/game_manager.h"

namespace pier_dev {
namespace {

/// How far the arrival has come in the running application.
enum class Step { kAtTitle, kLeaving, kOnTheWay, kArrived };

/// Parses "scene95=4" into the cell that it names, or says what is wrong with it.
state::Condition ReadCell(const std::string& text) {
  const auto cell = state::Condition::Parse(text, "=");
  if (!cell) throw std::invalid_argument(fmt::format("--set: \"{}\" is not written like scene95=4", text));
  return *cell;
}

}  // namespace

struct Arrival::Journey {
  Step step = Step::kAtTitle;
};

void Arrival::Declare(CommandLine& line, Environment& environment) {
  line.Add("--set", cells, "Cells of the world state to set on arriving, such as scene95=4 (with --scene)");
  line.Add("--panel", panel,
           "An interface panel to open on arriving, such as bag, menu or setting, or an object of the scene "
           "to show, "
           "such as scene/cashBox/box");
  line.AddChoice("--language", environment.language, "The system's language, which a first start follows");
  line.Add("--backend", backend, "The address of a compliance back end, which switches the kit on");
  line.AddChoice("--platform", environment.platform, "The kind of device to act as");
}

void Arrival::Enter() {
  for (const auto& text : cells) ReadCell(text);
  if (!backend.empty()) compliance::AntiSetting::Get().UseBackend("lantern-pier", backend);
  OpenFirstScene();

  auto journey = journey_ = std::make_shared<Journey>();
  App().Every(Phase::kFrameEnd, [arrival = *this, journey] {
    using namespace state;
    switch (journey->step) {
      case Step::kAtTitle:
        if (SceneName() != "start") return;
        if (arrival.scene.empty()) {
          journey->step = Step::kArrived;
        } else {
          Game().StartNewGame(arrival.scene);
          journey->step = Step::kLeaving;
        }
        break;
      case Step::kLeaving:
        // The title has gone, and the new game's state with it is in place: the scene is yet to be built.
        if (SceneName() != "load") return;
        for (const auto& text : arrival.cells) {
          const Condition cell = ReadCell(text);
          CellOf(Game(), cell.array, cell.index) = cell.value;
        }
        journey->step = Step::kOnTheWay;
        return;
      case Step::kOnTheWay:
        if (SceneName() != arrival.scene || !Game()._playerCanMove()) return;
        journey->step = Step::kArrived;
        break;
      case Step::kArrived:
        return;
    }
    if (journey->step == Step::kArrived && !arrival.panel.empty()) {
      Object* panel = Game()._UI_Canvas->TryChild(arrival.panel);
      if (!panel) panel = SceneRoot().TryChild(arrival.panel);
      if (!panel)
        throw std::invalid_argument(
            fmt::format("--panel: neither the interface nor the scene has \"{}\"", arrival.panel));
      panel->Show();
    }
  });
}

bool Arrival::HasArrived() const { return journey_ && journey_->step == Step::kArrived; }

}  // namespace pier_dev

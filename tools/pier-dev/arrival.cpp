#include "arrival.h"

#include <memory>

#include "compliance/system/system.h"
#include "compliance/widgets/time_display.h"
#include "compliance/widgets/toast.h"
#include "compliance/windows/notices.h"
#include "compliance/windows/warnings.h"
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

/// Frames for the kit's start check to open what it opens, once the settings are there.
constexpr int kStartCheckFrames = 120;

/// Opens a window of the compliance kit, written like "AntiAddictionWarningWindow:1", in place of any that
/// the start check opened.
void OpenKitWindow(const std::string& text) {
  using namespace compliance;
  Windows().CloseAllWindows();
  const size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  const int number = colon == std::string::npos ? 0 : std::stoi(text.substr(colon + 1));
  if (name == "AntiMessageBoard") {
    const auto type = static_cast<AntiMessageBoard::MessageBoardType>(number);
    AntiMessageBoard::ShowMessage(AntiSetting::General().registerSuccessText, type);
  } else if (name == "AntiTimeUI") {
    // Shown whether or not this player is one whom it is for.
    if (AntiTimeUI* time = AntiTimeUI::Create(*Kit().AntiUILayer())) time->ShowUI(true, false);
  } else if (name == AddictionWarningWindow::WINDOW_NAME) {
    AddictionWarningWindow::Open(static_cast<WarningType>(number));
  } else if (name == AddictionKindTipsWindow::WINDOW_NAME) {
    AddictionKindTipsWindow::Open(KindTipsType::warning, {});
  } else if (name == AntiMessageBoxWindow::WINDOW_NAME) {
    AntiMessageBoxWindow::Open({std::string("联系方式"), AntiSetting::isContactInformation()});
  } else {
    Windows().OpenWindow(name);
    if (!Windows().IsWindowShow(name))
      throw std::invalid_argument(fmt::format("--window: the compliance kit has no window \"{}\"", name));
  }
}

/// Counts the frames since the kit had its settings.
bool KitHasSettled(int& frames) {
  const compliance::AntiAddictionSystem* kit = compliance::AntiAddictionSystem::TryInstance();
  return kit && kit->settingData && ++frames > kStartCheckFrames;
}

}  // namespace

struct Arrival::Journey {
  Step step = Step::kAtTitle;
  bool window_open = false;
  int frames_with_settings = 0;
};

void Arrival::Declare(CommandLine& line, Environment& environment) {
  line.Add("--set", cells,
           "Cells of the world state to set on arriving in a scene other than the title, such as scene95=4");
  line.Add(
      "--panel", panel,
      "An interface panel to open on arriving, such as bag, menu or setting, an object of the scene, such as "
      "scene/grid, or another of the root scene by its path");
  line.AddChoice("--language", environment.language, "The system's language, which a first start follows");
  line.Add("--backend", backend, "The address of a compliance back end, which switches the kit on");
  line.Add(
      "--window", window,
      "A compliance window to open once the kit has its settings (with --backend), such as AgeTipWindow, "
      "AntiAddictionWarningWindow:1 for a warning of that type, AntiMessageBoard:1 or AntiTimeUI");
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
        // The title is where a new game would begin.
        if (arrival.scene.empty() || arrival.scene == "start") {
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
        // Some states hold the characters for good, such as the last picture of the game.
        if (SceneName() != arrival.scene || Game()._changingScene) return;
        journey->step = Step::kArrived;
        break;
      case Step::kArrived:
        if (!arrival.window.empty() && !journey->window_open &&
            KitHasSettled(journey->frames_with_settings)) {
          OpenKitWindow(arrival.window);
          journey->window_open = true;
        }
        return;
    }
    if (journey->step == Step::kArrived && !arrival.panel.empty()) {
      constexpr std::string_view kScene = "scene/";
      Object* panel = arrival.panel.starts_with(kScene)
                          ? TryFind("scene")->TryChild(std::string_view(arrival.panel).substr(kScene.size()))
                          : Game()._UI_Canvas->TryChild(arrival.panel);
      if (!panel) panel = PersistentRoot().TryChild(arrival.panel);
      if (!panel) throw std::invalid_argument(fmt::format("--panel: there is no \"{}\"", arrival.panel));
      panel->Show();
    }
  });
}

bool Arrival::HasArrived() const {
  return journey_ && journey_->step == Step::kArrived && (window.empty() || journey_->window_open);
}

}  // namespace pier_dev

// What the kit puts on the game's own screens.

#include "compliance/system/system.h"
#include "compliance/widgets/button_label.h"
#include "compliance/windows/notices.h"
#include "engine/input/desktop.h"
#include "engine/ui/image.h"

namespace compliance {
namespace {

/// At or below an object.
Button& FirstButtonOf(Object& object) {
  Ref<Button> first;
  object.ForEach<Button>([&](Button& button) { first = first.Or(button); });
  return *first;
}

}  // namespace

/// Shows the game's age rating, and explains it on a click.
struct AgeTipButton : Component {
  Ref<Button> button;
  /// One for each AgeTipType.
  std::vector<Sprite> icons;
  FIELDS(button, icons)

  void OnCreate() override {
    AntiAddictionSystem::Events().OnLoadDataFinishHandle.Add(*this, [this] { ShowRating(); });
    ShowRating();
  }

  void OnFirstFrame() override {
    button->Self().Get<Image>().UseSpriteSize();
    button->clicked.Add([] { AgeTipWindow::Open(); });
  }

  void ShowRating() {
    if (!AntiAddictionSystem::IsEnable() || !AntiSetting::Get().isShowAgeBtn) Self().Hide();
    button->Self().Get<Image>().sprite = icons.at(static_cast<size_t>(AntiSetting::aboveAge()));
  }
};

struct AntiPrivacyButton : Component {
  void OnCreate() override {
    if (!AntiAddictionSystem::IsEnable() || !AntiSetting::Get().isShowPrivacyBtn) Self().Hide();
  }

  void OnClick() { Kit().ShowPrivacy(); }
  ACTIONS(&AntiPrivacyButton::OnClick)
};

struct ContactInformationBtn : Component {
  void OnCreate() override {
    FirstButtonOf(Self()).clicked.Add([] {
      AntiMessageBoxWindow::Open({std::string("联系方式"), AntiSetting::isContactInformation()});
    });
  }
};

/// Opens the game's page in the browser.
struct GameUrlBtn : Component {
  void OnCreate() override {
    FirstButtonOf(Self()).clicked.Add([] { Shared<Desktop>().OpenUrl(AntiSetting::isGameUrl()); });
  }
};

/// Shows an object while one of the kit's windows is open.
struct ShowIfAddictionBusy : Component {
  Link dark;
  FIELDS(dark)

  void OnFirstFrame() override {
    const auto follow = [this] { dark->SetShown(AntiAddictionSystem::IsBusy()); };
    AntiAddictionSystem::Events().OnBusyStateChanged.Add(*this, follow);
    follow();
  }
};

/// Shows an object only in a game that has the kit switched on.
struct ShowIfAntiOn : Component {
  Link shown;
  FIELDS(shown)

  void OnFirstFrame() override { shown->SetShown(AntiSetting::Get().IsOn()); }
};

COMPONENTS(AgeTipButton, AntiPrivacyButton, ContactInformationBtn, GameUrlBtn, ShowIfAddictionBusy,
           ShowIfAntiOn, AntiButtonLabel)

}  // namespace compliance

// What the kit puts on the game's own screens.

#include "compliance/system/system.h"
#include "compliance/widgets/button_label.h"
#include "compliance/windows/notices.h"
#include "engine/input/desktop.h"
#include "engine/ui/image.h"

namespace compliance {
namespace {

constexpr size_t kAgeRatings = static_cast<size_t>(AgeTipType::Sixteen) + 1;

/// At or below an object; null where there is none.
Button* FirstButtonOf(Object& object) {
  Ref<Button> first;
  object.ForEach<Button>([&](Button& button) { first = first.Or(button); });
  return first.get();
}

/// Calls `clicked` on a click of the first button at or below the object.
void OnClickOfFirstButton(Object& object, std::function<void()> clicked) {
  if (Button* button = FirstButtonOf(object)) button->clicked.Add(std::move(clicked));
}

void CheckHasButton(Object& object) {
  if (!FirstButtonOf(object)) throw SceneError("there is no Button at or below \"{}\"", object.Path());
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

  void Check() const override {
    if (!button || !button->Self().TryGet<Image>())
      throw SceneError("the button needs an Image to show the rating");
    if (icons.size() != kAgeRatings)
      throw SceneError("there are {} age ratings, each with its icon", kAgeRatings);
  }

  void OnFirstFrame() override {
    if (!button) return;
    if (Image* image = button->Self().TryGet<Image>()) image->UseSpriteSize();
    button->clicked.Add([] { AgeTipWindow::Open(); });
  }

  void ShowRating() {
    if (!AntiAddictionSystem::IsEnable() || !AntiSetting::Get().isShowAgeBtn) Self().Hide();
    const auto rating = static_cast<size_t>(AntiSetting::aboveAge());
    Image* image = button ? button->Self().TryGet<Image>() : nullptr;
    if (image && rating < icons.size()) image->sprite = icons[rating];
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
  void Check() const override { CheckHasButton(Self()); }

  void OnCreate() override {
    OnClickOfFirstButton(Self(), [] {
      AntiMessageBoxWindow::Open({std::string("联系方式"), AntiSetting::isContactInformation()});
    });
  }
};

/// Opens the game's page in the browser.
struct GameUrlBtn : Component {
  void Check() const override { CheckHasButton(Self()); }

  void OnCreate() override {
    OnClickOfFirstButton(Self(), [] { Shared<Desktop>().OpenUrl(AntiSetting::isGameUrl()); });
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

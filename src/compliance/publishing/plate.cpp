#include <algorithm>

#include "compliance/publishing/publish_information.h"
#include "compliance/setting.h"
#include "engine/core/commands.h"
#include "engine/input/desktop.h"
#include "engine/text/label.h"
#include "engine/ui/picking.h"

namespace compliance {

/// The lines of a publishing plate.
struct ISBN {
  std::string titanic, isbn, publisher;
  std::string copyrightOwner = "著作权人：Tin Gull Games";
  std::string operating, recordNumber;
  std::string projectName;
  FIELDS(titanic, isbn, publisher, copyrightOwner, operating, recordNumber, projectName)

  std::string GetText() const {
    return fmt::format("{}{}{}\n{}\n{}\n{}", titanic, isbn, publisher, copyrightOwner, operating,
                       recordNumber);
  }
};

/// Shows the plate, from its own record or from the back end.
struct ISBNController : Component {
  static constexpr int kAttempts = 3;

  std::string showText;
  /// Only the phones' record is read.
  ISBN computerGame, mobilePlatform, ps4GameText, xboxGameText, switchGameText;
  /// Has the label.
  Link child;
  bool isOnline = false;
  FIELDS(showText, computerGame, mobilePlatform, ps4GameText, xboxGameText, switchGameText, child, isOnline)

  void OnCreate() override {
    if (!isOnline) SetText(mobilePlatform.GetText());
  }

  void OnFirstFrame() override {
    if (isOnline) LoadPlateNumber();
  }

  void SetText(std::string text) { child->Get<Label>().text = std::move(text); }

  /// Empty where the plate is not fetched. A record that names no project stands for the kit's.
  std::string ProjectName() const {
    if (!IsPhone(Env().platform) && !Env().developing) return {};
    return mobilePlatform.projectName.empty() ? AntiSetting::Get().projectName : mobilePlatform.projectName;
  }

  void LoadPlateNumber() {
    log::Info("LoadPlateNumber");
    if (ProjectName().empty()) return;
    Start(&ISBNController::GetRequestData, PublishInformation::querySingleProjectDataPath(),
          PublishInformation::SendJson({"projectName", ProjectName()}));
  }

  /// When it gives up, the label keeps the text that it has.
  Routine GetRequestData(std::string address, std::string json) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (attempt > 0) co_await RealSeconds(static_cast<float>(attempt));
      std::optional<ResponseData> response;
      Routine request = PublishInformation::Ask(address, json, "json :", response);
      co_await request;
      if (response && ParsingPackets(*response)) break;
    }
  }

  /// False when it is worth asking again.
  bool ParsingPackets(const ResponseData& response) {
    if (response.code != PublishInformation::kFound) {
      log::Info("responseData.code:{}", response.code);
      return response.code != PublishInformation::kBadParameter;
    }
    if (const auto record = PublishInformation::Unpack(response); !record) {
      log::Error("查下公司后台是否配置");
    } else if (!record->plateNumber.empty()) {
      log::Info("loadData:{}", record->plateNumber);
      SetText(record->plateNumber);
    }
    return true;
  }
};

/// Opens the links of the rich label on its object in the browser.
struct LinkOpener : Component, PointerListener {
  void OnClick(const PointerEvent& pointer) override {
    const std::optional<std::string> link =
        Self().Get<Label>().LinkAt(ScreenToLocal(Self(), pointer.position));
    if (!link) return;
    log::Info("{}", *link);
    Shared<Desktop>().OpenUrl(*link);
  }
};

/// Marks a notice that is only for a build made for the authorities. No build is.
struct NationalCopyrightShowControl : Component {
  static constexpr bool isGovernment = false;

  void OnCreate() override { Self().SetShown(isGovernment); }
};

DEVELOPER_COMMAND("LoadPlateNumber",
                  [] { std::ranges::for_each(FindAll<ISBNController>(), &ISBNController::LoadPlateNumber); });
COMPONENTS(ISBNController, LinkOpener, NationalCopyrightShowControl)

}  // namespace compliance

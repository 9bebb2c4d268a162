#include "compliance/records.h"
#include "engine/core/commands.h"
#include "engine/core/core.h"
#include "engine/input/desktop.h"
#include "engine/scene/builder.h"

namespace compliance {

/// Settings written out in the template of this name, to be copied as JSON and entered at the back end.
struct Anti2Json : Component {
  AntiProjectSettingData projectSettingData;
  AntiGeneralSettingData generalSettingData;
  FIELDS(projectSettingData, generalSettingData)

  void CopyProjectDataToJson() { CopyDataToClipboard(ToJson(projectSettingData)); }
  void CopyGeneralDataToJson() { CopyDataToClipboard(ToJson(generalSettingData)); }
  void CopyAllToJson() {
    CopyDataToClipboard(ToJson(AntiSettingData{projectSettingData, generalSettingData}));
  }

  static void CopyDataToClipboard(const std::string& data) {
    Shared<Desktop>().SetClipboard(data);
    log::Info("已将数据复制到剪贴板");
  }

  /// The one in the scene, or else the template's.
  static Anti2Json& Current() {
    const std::vector<Anti2Json*> found = FindAll<Anti2Json>();
    return found.empty() ? Instantiate("Anti2Json").Get<Anti2Json>() : *found.front();
  }
};

DEVELOPER_COMMAND("CopyProjectDataToJson", [] { Anti2Json::Current().CopyProjectDataToJson(); });
DEVELOPER_COMMAND("CopyGeneralDataToJson", [] { Anti2Json::Current().CopyGeneralDataToJson(); });
DEVELOPER_COMMAND("CopyAllToJson", [] { Anti2Json::Current().CopyAllToJson(); });
COMPONENTS(Anti2Json)

}  // namespace compliance

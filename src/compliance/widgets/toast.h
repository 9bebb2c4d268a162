#pragma once

#include "engine/core/core.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace compliance {

using namespace engine;

/// A line that fades in above the windows, stays for two seconds, and fades away for good.
class AntiMessageBoard : public Component {
 public:
  enum class MessageBoardType { Normal, Error };
  static constexpr const char* kTemplate = "AntiMessageBoard";

  /// Does nothing before the kit has its canvas.
  static void ShowMessage(const std::string& message, MessageBoardType type = MessageBoardType::Normal);

  Ref<Label> contentText;
  Ref<Image> bgImg;
  Color normalColor = kWhite, errorColor{1, 0, 0, 1};
  FIELDS(contentText, bgImg, normalColor, errorColor)

  void Show(const std::string& message, MessageBoardType type);

 private:
  void OnFinish();
  void DelayClose();

  bool isShow = false;
};

}  // namespace compliance

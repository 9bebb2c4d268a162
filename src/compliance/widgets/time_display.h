#pragma once

#include "engine/core/core.h"
#include "engine/text/label.h"

namespace compliance {

using namespace engine;

/// Shows a minor the minutes played against the minutes allowed.
class AntiTimeUI : public Component {
 public:
  /// Null without the template.
  static AntiTimeUI* Create(Object& parent);

  Ref<Label> contentText;
  Link child;
  FIELDS(contentText, child)

  void UpdateTime();
  void ChangeTime(int current, int total);
  void UpdateUIState(bool useTween);
  void ShowUI(bool isShow, bool useTween);

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTimeUIStateChanged();

  bool _isShow = true;
  Signal<>::Id time_listener_ = 0, state_listener_ = 0;
};

}  // namespace compliance

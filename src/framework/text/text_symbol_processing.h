#pragma once

#include "engine/text/label.h"
#include "framework/base/framework.h"

namespace framework {

struct LineStartFix;

/// Stands beside a label: gives it the font of the current language, and keeps punctuation off the starts of
/// its lines (line_start_rules.h), one change to a frame.
///
/// The caller starts a SymbolProcess routine on a component of its own. A new run ends any earlier one. A
/// text that will not settle is shown as it came. `can_reset` first undoes what earlier runs did to the font
/// size.
class TextSymbolProcessing : public Component {
 public:
  /// For a rich label, which is invisible until its text is ready. Then it calls back.
  Routine SymbolProcess(const Ref<Label>& label, std::string text, std::function<void()> callback,
                        bool can_reset);
  /// For a plain label, which shows every attempt.
  Routine SymbolProcess(const Ref<Label>& label, std::string text, bool can_reset);

  void RestoreFontSize(Label& label) const;
  static void SetTextColorAlpha(Label& label, float alpha) { label.color.a = alpha; }

  void OnActivate() override { PrepareLabel(); }
  void OnFirstFrame() override { PrepareLabel(); }

 protected:
  /// What the routine for plain labels last wrote.
  std::optional<std::string> defString;

 private:
  /// A text on its way to settling.
  struct Attempt;

  void PrepareLabel();
  Attempt Begin(Label& label, std::string text, bool can_reset);
  Routine TryRich(Attempt attempt, std::function<void()> callback);
  Routine TryPlain(Attempt attempt);
  bool Apply(Attempt& attempt, const LineStartFix& fix, float size_step);

  std::optional<float> defaultSize;
  /// The size that a run left the label at, which must not pass for a new default.
  std::optional<float> nudged_size_;
  int newest_run_ = 0;
};

/// Mends its plain label by itself, whenever the text changes.
class AutoTextSymbolProcessing : public TextSymbolProcessing {
 public:
  void OnCreate() override { _text = Self().TryGet<Label>(); }
  void OnFrame() override;

 private:
  Ref<Label> _text;
};

}  // namespace framework

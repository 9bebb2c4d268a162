#include "framework/text/text_symbol_processing.h"

#include "framework/text/font_module.h"
#include "framework/text/line_start_rules.h"

namespace framework {
namespace {

// Where a text is given up: after half a second, or once its font would be plainly larger than its
// neighbours'.
constexpr int kMostChanges = 30;
constexpr float kMostGrowth = 8;

constexpr float kRichSizeStep = 1;
constexpr float kPlainSizeStep = 2;

std::vector<size_t> StartsOf(const std::vector<TextLine>& lines) {
  std::vector<size_t> starts;
  starts.reserve(lines.size());
  for (const TextLine& line : lines) starts.push_back(line.start);
  return starts;
}

}  // namespace

struct TextSymbolProcessing::Attempt {
  Ref<Label> label;
  int run;
  std::string text;
  std::string first_text;
  float first_size;
  int changes = 0;
};

void TextSymbolProcessing::PrepareLabel() {
  Label* label = Self().TryGet<Label>();
  if (!label) return;
  if (label->size != nudged_size_) defaultSize = label->size;
  UseLanguageFont(*label, CurrentLanguage());
}

void TextSymbolProcessing::RestoreFontSize(Label& label) const {
  label.size = defaultSize.value_or(label.size);
}

TextSymbolProcessing::Attempt TextSymbolProcessing::Begin(Label& label, std::string text, bool can_reset) {
  if (can_reset) RestoreFontSize(label);
  return {label, ++newest_run_, text, std::move(text), label.size};
}

/// Makes the change; or, when the text will not settle, goes back to how it came and answers false.
bool TextSymbolProcessing::Apply(Attempt& attempt, const LineStartFix& fix, float size_step) {
  float& size = attempt.label->size;
  if (fix.size == LineStartFix::Size::kGrow) size += size_step;
  if (fix.size == LineStartFix::Size::kShrinkIfGrown && size > defaultSize.value_or(size)) size -= size_step;

  const bool hopeful = ++attempt.changes <= kMostChanges && size <= attempt.first_size + kMostGrowth;
  attempt.text = hopeful ? fix.text : attempt.first_text;
  if (!hopeful) size = attempt.first_size;
  nudged_size_ = size;
  return hopeful;
}

Routine TextSymbolProcessing::SymbolProcess(const Ref<Label>& label, std::string text,
                                            std::function<void()> callback, bool can_reset) {
  return TryRich(Begin(*label, std::move(text), can_reset), std::move(callback));
}

Routine TextSymbolProcessing::TryRich(Attempt attempt, std::function<void()> callback) {
  // The first attempt runs on the caller's component, which may outlive this one.
  const Ref<TextSymbolProcessing> self = this;
  SetTextColorAlpha(*attempt.label, 0);
  while (self && !IsActive()) co_await NextFrame();
  co_await NextFrame();
  if (!self || attempt.run != newest_run_) co_return;

  const auto fix = FixRichLineStart(attempt.text, StartsOf(attempt.label->LinesOf(attempt.text)));
  if (fix && IsActive() && Apply(attempt, *fix, kRichSizeStep)) {
    Start(&TextSymbolProcessing::TryRich, attempt, callback);
    co_return;
  }
  SetTextColorAlpha(*attempt.label, 1);
  attempt.label->text = attempt.text;
  if (callback) callback();
}

Routine TextSymbolProcessing::SymbolProcess(const Ref<Label>& label, std::string text, bool can_reset) {
  std::erase(text, '\r');
  return TryPlain(Begin(*label, std::move(text), can_reset));
}

Routine TextSymbolProcessing::TryPlain(Attempt attempt) {
  const Ref<TextSymbolProcessing> self = this;
  defString = attempt.label->text = attempt.text;
  co_await NextFrame();
  if (!self || attempt.run != newest_run_) co_return;

  Label& label = *attempt.label;
  const auto fix = FixPlainLineStart(label.text, StartsOf(label.Lines()));
  if (!fix) co_return;
  if (Apply(attempt, *fix, kPlainSizeStep)) {
    Start(&TextSymbolProcessing::TryPlain, attempt);
  } else {
    defString = label.text = attempt.text;
  }
}

void AutoTextSymbolProcessing::OnFrame() {
  if (_text && _text->text != defString) Start(SymbolProcess(_text, _text->text, false));
}

COMPONENTS(TextSymbolProcessing, AutoTextSymbolProcessing)

}  // namespace framework

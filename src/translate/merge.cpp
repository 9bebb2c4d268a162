#include <charconv>
#include <regex>
#include <set>

#include "translate/translate_item.h"

namespace translate {
namespace {

void ReportMissingMatch(std::string_view text, std::string_view pattern, int index, std::string_view value) {
  log::Error("未找到匹配项：{0} \nfind：{1},\nindex：{2} to：{3}", text, pattern, index, value);
}

/// A mark, "{number}", at the start of a text.
struct Mark {
  size_t number;
  size_t length;
};

std::optional<Mark> MarkAtStart(std::string_view text) {
  size_t number = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
  const size_t close = end - text.data();
  const bool is_padded = close > 2 && text[1] == '0';
  if (error != std::errc() || is_padded || !text.substr(close).starts_with('}')) return std::nullopt;
  return Mark{number, close + 1};
}

/// Drops what stands before a glossary mark: its full stop, or what services are known to make of that.
bool DropLeadIn(std::string_view& before) {
  for (const std::string_view lead_in : {". ", ".", " "}) {
    if (!before.ends_with(lead_in)) continue;
    before.remove_suffix(lead_in.size());
    return true;
  }
  return false;
}

/// A text cut apart at its marks. All marks are found before any is filled in, so nothing that is put back
/// can be taken for one.
class MarkedText {
 public:
  MarkedText(std::string_view text, const Glossary* glossary) {
    size_t taken = 0;
    for (size_t at = 0; (at = text.find('{', at)) != std::string_view::npos; ++at) {
      const std::optional<Mark> mark = MarkAtStart(text.substr(at));
      if (!mark || mark->number > (glossary ? glossary->size() : 0)) continue;

      std::string_view before = text.substr(taken, at - taken);
      if (mark->number == 0) {
        open_marks_.push_back(pieces_.size() + 1);
        pieces_.insert(pieces_.end(), {before, kPlaceholderMark});
      } else if (DropLeadIn(before)) {
        pieces_.insert(pieces_.end(), {before, (*glossary)[mark->number - 1].translation});
      } else {
        mangled_terms_.insert(mark->number);
        continue;
      }
      taken = at + mark->length;
    }
    pieces_.push_back(text.substr(taken));
  }

  /// From the last to the first, which keeps the numbers of the earlier marks valid.
  void Restore(const Placeholders& placeholders) {
    for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
      if (static_cast<size_t>(it->index) >= open_marks_.size()) {
        ReportMissingMatch(Text(), R"(\{0\})", it->index, it->value);
      } else if (it->value != kPlaceholderMark) {
        pieces_[open_marks_[it->index]] = it->value;
        open_marks_.erase(open_marks_.begin() + it->index);
      }
    }
  }

  std::string Text() const { return Join(pieces_, ""); }
  size_t MangledTermCount() const { return mangled_terms_.size(); }

 private:
  std::vector<std::string_view> pieces_;
  /// Which pieces are still "{0}".
  std::vector<size_t> open_marks_;
  std::set<size_t> mangled_terms_;
};

#ifdef __GLIBCXX__
// The default matcher takes a stack frame for each character of a match; this one does not.
constexpr auto kSyntax = std::regex::ECMAScript | std::regex_constants::__polynomial;
#else
constexpr auto kSyntax = std::regex::ECMAScript;
#endif

}  // namespace

Trans_Result TranslateItem::GetMergeResult() const {
  const Trans_Result joined = GetMergeResult(trans_result, "\n");
  MarkedText source(joined.src, nullptr);
  MarkedText translation(joined.dst, checkTranslates.get());
  source.Restore(unUnTranslateData);
  translation.Restore(unUnTranslateData);

  Trans_Result merged{source.Text(), translation.Text()};
  for (size_t i = 0; i < translation.MangledTermCount(); ++i) {
    log::Error("解析可能存在错误：{}  ====>  {}", merged.src, merged.dst);
  }
  return merged;
}

Trans_Result TranslateItem::GetMergeResult(const std::vector<Trans_Result>& lines, std::string_view join) {
  return {ToStringJoin(lines, &Trans_Result::src, join), ToStringJoin(lines, &Trans_Result::dst, join)};
}

std::string TranslateItem::Replace(std::string text, const std::string& pattern, int matchIndex,
                                   std::string_view newValue) {
  const std::regex expression(pattern, kSyntax);
  int index = 0;
  for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
    if (index++ == matchIndex) return text.replace(match->position(), match->length(), newValue);
  }
  ReportMissingMatch(text, pattern, matchIndex, newValue);
  return text;
}

}  // namespace translate

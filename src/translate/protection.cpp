#include "translate/protection.h"

#include <fmt/core.h>

namespace translate {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// Finds the shortest "{...}" or "<...>" within one line, from left to right. Written out because
/// std::regex takes a stack frame for every character of such a match.
class PlaceholderFinder {
 public:
  explicit PlaceholderFinder(std::string_view text) : text_(text) {}

  /// Empty when there are no more.
  std::string_view Next() {
    for (; (at_ = text_.find_first_of("{<", at_)) != kNone; ++at_) {
      const bool is_brace = text_[at_] == '{';
      // An opener that was not closed shows that no other one is, up to the end of its line.
      size_t& unclosed_until = is_brace ? braces_unclosed_until_ : tags_unclosed_until_;
      if (at_ < unclosed_until) continue;

      const size_t end = text_.find_first_of(is_brace ? "}\n" : ">\n", at_);
      if (end == kNone || text_[end] == '\n') {
        unclosed_until = end;
        continue;
      }
      const std::string_view found = text_.substr(at_, end + 1 - at_);
      at_ = end + 1;
      return found;
    }
    return {};
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
  size_t braces_unclosed_until_ = 0;
  size_t tags_unclosed_until_ = 0;
};

/// Appends `plain` with the terms of the entries from `first` on marked. A term is only ever looked for in
/// the stretches between marks, so one such as "1" cannot damage them.
void AppendMarked(std::string& out, std::string_view plain, const Glossary& glossary, size_t first = 0) {
  for (size_t entry = first; entry < glossary.size(); ++entry) {
    const std::string& term = glossary[entry].term;
    if (term.empty()) continue;
    for (size_t at = 0; (at = plain.find(term)) != kNone; plain.remove_prefix(at + term.size())) {
      AppendMarked(out, plain.substr(0, at), glossary, entry + 1);
      out += fmt::format(".{{{}}}", entry + 1);
    }
  }
  out += plain;
}

}  // namespace

Placeholders Protect(std::string& text, const Glossary& glossary) {
  Placeholders placeholders;
  std::string marked;
  std::string_view rest = text;
  PlaceholderFinder finder(text);
  for (std::string_view found; !(found = finder.Next()).empty();) {
    const size_t before = found.data() - rest.data();
    AppendMarked(marked, rest.substr(0, before), glossary);
    marked += kPlaceholderMark;
    rest.remove_prefix(before + found.size());

    // A text's own "{0}" is its own mark and needs no restoring. It is noted as 1: the count of the marks
    // up to and including the first.
    const int index = found == kPlaceholderMark ? 1 : static_cast<int>(placeholders.size());
    placeholders.push_back({index, std::string(found)});
  }
  AppendMarked(marked, rest, glossary);
  text = std::move(marked);
  return placeholders;
}

std::vector<Placeholders> Protect(TranslatesValues& batch) {
  std::vector<Placeholders> placeholders;
  for (std::string& text : batch.values) placeholders.push_back(Protect(text, batch.checkTranslates));
  return placeholders;
}

}  // namespace translate

#pragma once

#include <string>
#include <string_view>
#include <vector>

// A translation service must not touch a text's placeholders and tags, nor choose its own words for the
// game's terms. So each placeholder travels as the mark "{0}", and glossary entry n as ".{n}".

namespace translate {

inline constexpr std::string_view kPlaceholderMark = "{0}";

struct GlossaryEntry {
  std::string term;
  std::string translation;
};

/// Earlier entries win where terms overlap.
using Glossary = std::vector<GlossaryEntry>;

/// A placeholder, and which of the text's "{0}" marks stands for it.
struct UnTranslateData {
  int index = 0;
  std::string value;

  bool operator==(const UnTranslateData&) const = default;
};

using Placeholders = std::vector<UnTranslateData>;

/// A batch of texts to translate.
struct TranslatesValues {
  std::vector<std::string> values;
  Glossary checkTranslates;
  std::string Text;
};

/// Replaces the placeholders and the glossary's terms in `text` by their marks.
Placeholders Protect(std::string& text, const Glossary& glossary);

/// Protects every text of a batch where it stands, and gives the placeholders of each.
std::vector<Placeholders> Protect(TranslatesValues& batch);

}  // namespace translate

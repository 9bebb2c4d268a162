#pragma once

#include <functional>
#include <memory>

#include "translate/protection.h"
#include "translate/text_tools.h"

namespace translate {

/// A line as it was sent, and as it came back.
struct Trans_Result {
  std::string src;
  std::string dst;

  bool operator==(const Trans_Result&) const = default;
};

/// One translated text, with what it takes to put its placeholders and terms back.
struct TranslateItem {
  std::string from;
  std::string to;
  std::vector<Trans_Result> trans_result;
  Placeholders unUnTranslateData;
  /// The items of a batch share one glossary. May be null.
  std::shared_ptr<const Glossary> checkTranslates;

  /// Reads a service's reply. Anything but a list of results is a TranslateError.
  static TranslateItem FromJson(std::string_view reply);

  /// The whole source and the whole translation, restored. A mark that was lost or mangled is logged.
  Trans_Result GetMergeResult() const;
  static Trans_Result GetMergeResult(const std::vector<Trans_Result>& lines, std::string_view join);

  /// Replaces one match of a regular expression, counting from 0, by `newValue` as it stands.
  static std::string Replace(std::string text, const std::string& pattern, int matchIndex,
                             std::string_view newValue);

  template <class List, class Select>
  static std::string ToStringJoin(const List& list, Select select, std::string_view join) {
    return Join(list, join, select);
  }
};

using ItemCallback = std::function<void(const TranslateItem&)>;
using BatchCallback = std::function<void(const std::vector<TranslateItem>&)>;

/// The services' language codes.
struct BaiDuTranslateLanguageId {
  static constexpr const char *zh = "zh", *en = "en", *kor = "kor", *cht = "cht", *fra = "fra", *ru = "ru",
                              *jp = "jp", *de = "de", *pt = "pt", *spa = "spa";
};

/// With any other number of results there is no telling which belongs to which text: a TranslateError.
void ExpectResults(const TranslateItem& reply, size_t count);

}  // namespace translate

#pragma once

#include "translate/translate_item.h"

namespace translate {

/// The developer's account with the online service: `Shared<BaiDuTranslateConfig>()`. It starts out as
/// PIER_TRANSLATE_URL, PIER_TRANSLATE_APP_ID and PIER_TRANSLATE_KEY say; nothing is built in.
struct BaiDuTranslateConfig {
  BaiDuTranslateConfig();

  /// Scheme and host.
  std::string Address;
  std::string AppId;
  std::string SecretKey;
};

/// The client of the online service. Calls block, and throw a TranslateError when they fail.
struct BaiDuTranslate {
  /// From Chinese to English.
  static void Translate(const std::string& q, const ItemCallback& callback);
  static void Translate(const std::string& q, const std::string& from, const std::string& to,
                        const ItemCallback& callback);

  /// Translates a batch in one request, and gives one item for each text.
  static void Translates(TranslatesValues values, const BatchCallback& callback);

  /// The MD5 digest in lower-case hexadecimal, which the service wants as a signature.
  static std::string EncryptString(std::string_view text);
};

}  // namespace translate

#pragma once

#include "translate/socket.h"
#include "translate/translate_item.h"

namespace translate {

/// Where the local translator listens, and how much to put up with: `Shared<LocalTranslateConfig>()`.
struct LocalTranslateConfig {
  int port = 9999;
  std::chrono::milliseconds timeout = std::chrono::seconds(100);
  size_t max_reply_bytes = 64 << 20;
};

/// A request to the local translator.
struct VaroTranslateData {
  std::vector<std::string> q;
  std::string from;
  std::string to;

  std::string ToJson() const;
};

/// The client of a translator that runs on this machine. Calls block, and throw a TranslateError when they
/// fail.
class GoogleTranslate {
 public:
  GoogleTranslate() { Connected(); }

  static GoogleTranslate& Instance();

  /// From Chinese to English.
  static void Translate(const std::vector<std::string>& list, const ItemCallback& callback);
  static void Translate(const std::vector<std::string>& list, const std::string& from, const std::string& to,
                        const ItemCallback& callback);

  /// Translates a batch in one request, and gives one item for each text.
  static void Translates(TranslatesValues values, const BatchCallback& callback);

  /// Makes a new connection.
  void Connected();
  void TranslateInternal(const std::vector<std::string>& list, const std::string& from, const std::string& to,
                         const ItemCallback& callback);

 private:
  std::unique_ptr<LoopbackSocket> ClientSocket;
};

}  // namespace translate

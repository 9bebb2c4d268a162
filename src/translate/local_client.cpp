/*
 * Sends texts to the translator on this machine as one JSON request over a loopback socket and
 * reads one JSON object back. The Translate calls go through the shared instance to
 * TranslateInternal, which takes the socket, lets Converse run the exchange and passes the parsed
 * reply to the callback. Translates builds on the same path and splits the reply into one item for
 * each text.
 */
#include "translate/local_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/shared.h"
#include "translate/error.h"

namespace translate {
namespace {

/// Collects one JSON object from a stream, which has no other way of saying where a reply ends.
class ObjectCollector {
 public:
  /// True once the object is complete. What follows it is ignored.
  bool Add(std::string_view bytes) {
    for (const char c : bytes) {
      if (text_.empty() && c != '{') {
        if (static_cast<unsigned char>(c) <= ' ') continue;
        throw TranslateError("the reply is not a JSON object");
      }
      text_ += c;
      Follow(c);
      if (depth_ == 0) return true;
    }
    return false;
  }

  const std::string& Text() const { return text_; }

 private:
  void Follow(char c) {
    // The character after a backslash counts for nothing, so in {"a":"\"}"} the escaped quote
    // leaves the string open and the brace after it is not counted.
    if (std::exchange(escaped_, false)) return;
    if (c == '"') in_string_ = !in_string_;
    if (in_string_) {
      escaped_ = c == '\\';
    } else {
      depth_ += (c == '{') - (c == '}');
    }
  }

  std::string text_;
  int depth_ = 0;
  bool in_string_ = false;
  bool escaped_ = false;
};

std::string Converse(LoopbackSocket& socket, const std::string& request) {
  const auto& config = Shared<LocalTranslateConfig>();
  // One deadline covers the sending and all the receiving; it is not renewed with each chunk.
  const auto deadline = std::chrono::steady_clock::now() + config.timeout;
  log::Info("开始发送消息");
  socket.Send(request, deadline);
  log::Info("发送消息为:{}", request);

  ObjectCollector reply;
  while (!reply.Add(socket.Receive(deadline))) {
    if (reply.Text().size() > config.max_reply_bytes) {
      throw TranslateError(fmt::format("the reply is longer than {} bytes", config.max_reply_bytes));
    }
  }
  log::Info("接收消息为：{}", reply.Text());
  return reply.Text();
}

}  // namespace

std::string VaroTranslateData::ToJson() const {
  // ordered_json keeps the fields as q, from, to; plain json would sort them by name.
  return nlohmann::ordered_json{{"q", q}, {"from", from}, {"to", to}}.dump();
}

GoogleTranslate& GoogleTranslate::Instance() { return Shared<GoogleTranslate>(); }

void GoogleTranslate::Translate(const std::vector<std::string>& list, const ItemCallback& callback) {
  Translate(list, BaiDuTranslateLanguageId::zh, BaiDuTranslateLanguageId::en, callback);
}

void GoogleTranslate::Translate(const std::vector<std::string>& list, const std::string& from,
                                const std::string& to, const ItemCallback& callback) {
  Instance().TranslateInternal(list, from, to, callback);
}

void GoogleTranslate::Translates(TranslatesValues values, const BatchCallback& callback) {
  std::vector<Placeholders> placeholders = Protect(values);
  Translate(values.values, [&](const TranslateItem& reply) {
    // Has to come before the loop, which takes trans_result[i] for each text.
    ExpectResults(reply, values.values.size());

    const auto glossary = std::make_shared<const Glossary>(std::move(values.checkTranslates));
    std::vector<TranslateItem> items;
    for (size_t i = 0; i < placeholders.size(); ++i) {
      items.push_back({reply.from, reply.to, {reply.trans_result[i]}, std::move(placeholders[i]), glossary});
    }
    if (callback) callback(items);
  });
}

void GoogleTranslate::Connected() {
  ClientSocket = std::make_unique<LoopbackSocket>(Shared<LocalTranslateConfig>().port);
}

void GoogleTranslate::TranslateInternal(const std::vector<std::string>& list, const std::string& from,
                                        const std::string& to, const ItemCallback& callback) {
  if (!ClientSocket || !ClientSocket->Drain()) Connected();

  // The connection is kept only after a whole exchange, or a late reply would answer the next request.
  auto socket = std::move(ClientSocket);
  // If this throws, the local socket is destroyed with the function and ClientSocket stays null,
  // so the next call connects anew.
  const std::string reply = Converse(*socket, VaroTranslateData{list, from, to}.ToJson());
  // Put back before the callback runs, so a callback that translates again, or throws, finds the
  // connection in place.
  ClientSocket = std::move(socket);

  if (callback) callback(TranslateItem::FromJson(reply));
}

}  // namespace translate

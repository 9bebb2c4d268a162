#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {

struct HttpRequest {
  enum class Method { kGet, kPost };

  Method method = Method::kGet;
  /// Only http and https addresses are followed, and a certificate must be one that this machine trusts.
  std::string url;
  /// No such header is sent when this is empty.
  std::string content_type;
  std::string body;
  /// In real time, for the whole exchange.
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
  size_t max_reply_bytes = 8 << 20;
  /// It carries what only its owner may read, such as a name, an identity number or a payment: it goes over
  /// https, or over plain http to this machine alone, and is refused anywhere else before anything is sent.
  bool confidential = false;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string content_type, std::string body);
};

struct HttpReply {
  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// What went wrong: the network, a limit, or a status of 400 or above. Empty on success.
  std::string error;

  bool Failed() const { return !error.empty(); }
};

/// Sends a request and blocks until it has ended. For tools: the game uses a Transfer.
HttpReply Fetch(HttpRequest request);

class Exchange;

/// A request under way, which moves on a little in each frame. Destroying it abandons the request, so one
/// that is a routine's local variable ends with the routine.
class Transfer {
 public:
  explicit Transfer(HttpRequest request);
  ~Transfer();

  bool IsDone() const;
  /// Something to `co_await`.
  Routine Done() const;
  /// Meaningful once it is done.
  const HttpReply& Reply() const;

 private:
  std::unique_ptr<Exchange> exchange_;
};

}  // namespace engine

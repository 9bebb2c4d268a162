/*
 * Runs exchanges in two ways: Fetch blocks on a single one, while a Transfer hands its own to the
 * shared Switchboard, which moves them all on in the input phase. An exchange leaves the
 * Switchboard when Poll sees it end or when its Transfer is destroyed first. One that was refused
 * on construction is already finished and is never run.
 */
#include "engine/net/http.h"

#include "engine/core/application.h"
#include "engine/net/exchange.h"

namespace engine {
namespace {

/// Moves every transfer on, once a frame, without ever waiting.
class Switchboard {
 public:
  Switchboard() {
    App().Every(Phase::kInput, [this] { Poll(); });
  }

  void Add(Exchange& exchange) {
    // Finished as failed at once, or a routine waiting in Done would never go on.
    if (curl_multi_add_handle(multi_.get(), exchange.Handle()) != CURLM_OK)
      exchange.Finish(CURLE_FAILED_INIT);
  }
  void Remove(Exchange& exchange) { curl_multi_remove_handle(multi_.get(), exchange.Handle()); }

 private:
  void Poll() {
    int left = 0;
    curl_multi_perform(multi_.get(), &left);
    while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &left)) {
      Exchange& exchange = Exchange::Of(ended->easy_handle);
      // The result is read before Remove, because removing the handle invalidates the message.
      exchange.Finish(ended->data.result);
      Remove(exchange);
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string content_type, std::string body) {
  return {Method::kPost, std::move(url), std::move(content_type), std::move(body)};
}

HttpReply Fetch(HttpRequest request) {
  Exchange exchange(std::move(request));
  if (!exchange.IsFinished()) exchange.Finish(curl_easy_perform(exchange.Handle()));
  return std::move(exchange.Reply());
}

Transfer::Transfer(HttpRequest request) : exchange_(std::make_unique<Exchange>(std::move(request))) {
  if (!IsDone()) Shared<Switchboard>().Add(*exchange_);
}

Transfer::~Transfer() {
  // An unfinished handle must leave the multi handle before the Exchange cleans it up.
  if (!IsDone()) Shared<Switchboard>().Remove(*exchange_);
}

bool Transfer::IsDone() const { return exchange_->IsFinished(); }

Routine Transfer::Done() const {
  while (!IsDone()) co_await NextFrame();
}

const HttpReply& Transfer::Reply() const { return exchange_->Reply(); }

}  // namespace engine

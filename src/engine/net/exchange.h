#pragma once

#include <curl/curl.h>

#include <array>

#include "engine/net/http.h"

namespace engine {

/// One request and its reply, set up as a libcurl handle.
class Exchange {
 public:
  explicit Exchange(HttpRequest request);
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  static Exchange& Of(CURL* handle);
  CURL* Handle() const { return handle_.get(); }

  /// Completes the reply, once libcurl has finished with the handle.
  void Finish(CURLcode outcome);
  bool IsFinished() const { return finished_; }
  HttpReply& Reply() { return reply_; }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* exchange);
  void AddHeader(const std::string& line);

  HttpRequest request_;
  HttpReply reply_;
  bool finished_ = false;
  std::array<char, CURL_ERROR_SIZE> cause_{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine

/*
 * Sets up one HTTP request as a libcurl handle and gathers its reply. The constructor either
 * refuses the request, which leaves it finished with an error, or sets the options. Whoever runs
 * the handle then calls Finish with the outcome, while Receive collects the body as it comes in.
 * The handle keeps pointers to this object and into its request, so the object must stay where it
 * is until the transfer has ended.
 */
#include "engine/net/exchange.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

constexpr long kMostRedirects = 5;

/// The user's own exceptions, and this machine: a proxy could not reach it.
std::string HostsWithoutProxy() {
  std::string hosts = "localhost,127.0.0.1,::1";
  for (const char* variable : {"no_proxy", "NO_PROXY"}) {
    const char* listed = std::getenv(variable);
    // The first variable that is set wins, even if it is empty. "*" is passed on alone, because
    // libcurl takes it as a wildcard only when it is the whole list.
    if (listed) return std::string_view(listed) == "*" ? listed : hosts + ',' + listed;
  }
  return hosts;
}

/// Whether nobody on the way could read a request: it goes over https, or stays on this machine.
bool IsPrivateWay(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  // A URL without a scheme is read as https, in line with the default protocol set for the
  // transfer. One that cannot be parsed counts as not private.
  if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) != CURLUE_OK)
    return false;
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    std::string value;
    if (curl_url_get(parts.get(), which, &text, 0) == CURLUE_OK) value = text;
    curl_free(text);
    // Lower case makes "LOCALHOST" match too.
    for (char& letter : value) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return value;
  };
  const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST);
  return scheme == "https" ||
         (scheme == "http" && (host == "127.0.0.1" || host == "[::1]" || host == "localhost"));
}

}  // namespace

Exchange::Exchange(HttpRequest request) : request_(std::move(request)) {
  if (!handle_) throw std::bad_alloc();
  // Comes before any option is set. Callers must look at IsFinished and not run a refused handle.
  if (request_.confidential && !IsPrivateWay(request_.url)) {
    finished_ = true;
    reply_.error = "refused: what it carries goes over https only, or over plain http to this machine";
    return;
  }
  // libcurl reads the value as a variadic argument, so its type must be exactly what the option
  // expects: hence 1L and the casts.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); };
  // Decides where redirects may lead: only a plain, non-confidential request may be sent on to
  // another http address.
  const bool is_plain = request_.url.starts_with("http://");

  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_URL, request_.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_DEFAULT_PROTOCOL, "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_REDIR_PROTOCOLS_STR, is_plain && !request_.confidential ? "http,https" : "https");
  set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up on a request waits for its name lookup, however long that hangs.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_ERRORBUFFER, cause_.data());
  set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
  set(CURLOPT_WRITEDATA, this);

  // libcurl does not copy the body, so it points into request_. The explicit size lets the body
  // contain zero bytes.
  if (request_.method == HttpRequest::Method::kPost) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  }
  // A header with nothing after its colon keeps libcurl from sending one of its own.
  AddHeader("Content-Type: " + request_.content_type);
  // Keeps libcurl from holding back a large body until the server agrees to it.
  AddHeader("Expect:");
  set(CURLOPT_HTTPHEADER, headers_.get());
}

Exchange& Exchange::Of(CURL* handle) {
  void* exchange = nullptr;
  // Reads back the pointer stored with CURLOPT_PRIVATE, so the handle must belong to an Exchange
  // that was not refused.
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &exchange);
  return *static_cast<Exchange*>(exchange);
}

void Exchange::Finish(CURLcode outcome) {
  finished_ = true;
  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  reply_.status = static_cast<int>(status);

  if (outcome == CURLE_OK) {
    // An error status is still a completed transfer for libcurl, so the body stays available next
    // to the error.
    if (status >= 400) reply_.error = fmt::format("HTTP status {}", status);
    return;
  }
  // Drops whatever part of the body had arrived.
  reply_.body.clear();
  if (outcome == CURLE_WRITE_ERROR) {
    reply_.error = fmt::format("the reply is longer than {} bytes", request_.max_reply_bytes);
  } else {
    // The buffer has the more precise text, but libcurl does not fill it for each failure.
    reply_.error = cause_.front() ? cause_.data() : curl_easy_strerror(outcome);
  }
}

size_t Exchange::Receive(char* bytes, size_t, size_t count, void* exchange) {
  auto& self = *static_cast<Exchange*>(exchange);
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Finish
  // reports as a reply that is too long. A reply of exactly max_reply_bytes still fits.
  if (self.reply_.body.size() + count > self.request_.max_reply_bytes) return 0;
  self.reply_.body.append(bytes, count);
  return count;
}

void Exchange::AddHeader(const std::string& line) {
  // The append returns the head of the same list, so ownership is released first; otherwise reset
  // would free the list just extended.
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

}  // namespace engine

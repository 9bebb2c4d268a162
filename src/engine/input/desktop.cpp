/*
 * Passes clipboard text and web addresses to the host's services where those are set, and keeps
 * its own copy of the text and a list of opened addresses.
 */
#include "engine/input/desktop.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsWebAddress(std::string url) {
  std::ranges::transform(url, url.begin(), [](unsigned char c) { return std::tolower(c); });
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void Desktop::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (services.write_clipboard) services.write_clipboard(text);
}

bool Desktop::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url) || (services.open_url && !services.open_url(url))) {
    log::Warning("\"{}\" cannot be opened in the browser", url);
    return false;
  }
  opened_.push_back(url);
  return true;
}

}  // namespace engine

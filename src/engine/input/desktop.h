#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/shared.h"

namespace engine {

/// What the game shares with other programs, the clipboard and the browser: `Shared<Desktop>()`.
/// Without a window the clipboard is the game's own, and addresses are only noted.
class Desktop {
 public:
  std::string Clipboard() const { return services.read_clipboard ? services.read_clipboard() : clipboard_; }
  void SetClipboard(const std::string& text);

  /// Shows a page in the browser. Anything but an http or https address is logged and refused.
  bool OpenUrl(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

  /// Filled in by a host that has a window.
  struct {
    std::function<std::string()> read_clipboard;
    std::function<void(const std::string&)> write_clipboard;
    std::function<bool(const std::string&)> open_url;
  } services;

 private:
  std::string clipboard_;
  std::vector<std::string> opened_;
};

}  // namespace engine

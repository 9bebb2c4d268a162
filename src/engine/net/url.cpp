/*
 * Encodes text for a query byte by byte, so a character of several UTF-8 bytes becomes several
 * escapes.
 */
#include "engine/net/url.h"

#include <fmt/core.h>

namespace engine {
namespace {

bool IsSafe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.!*()").find(c) != std::string_view::npos;
}

}  // namespace

std::string UrlEncode(std::string_view value) {
  std::string encoded;
  for (const char c : value) {
    if (IsSafe(c)) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      // The cast keeps bytes above 127 from turning negative: 0xC3 gives %c3.
      encoded += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

}  // namespace engine

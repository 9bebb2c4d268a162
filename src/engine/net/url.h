#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A value for a query, in form style: a space becomes a plus sign, and other unsafe bytes become %xx.
std::string UrlEncode(std::string_view value);

}  // namespace engine

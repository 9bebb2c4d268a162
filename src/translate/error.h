#pragma once

#include <stdexcept>

namespace translate {

/// A setting is missing, the other side cannot be reached, or its answer cannot be used.
struct TranslateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace translate

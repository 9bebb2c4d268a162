#pragma once

#include <string_view>

namespace testing_support {

/// How loud a device would play a clip now: the louder channel's gain, 0 while it is not heard. The first
/// call puts a device on the running application, which hears what is played from the next frame on.
float Loudness(std::string_view clip);

}  // namespace testing_support

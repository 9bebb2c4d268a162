#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "support/player/hands.h"

namespace walkthrough {

/// One of the ways of playing, for tests that are played in each of them.
struct Way {
  std::string name;
  std::unique_ptr<Hands> (*make)();
  /// Whether the platform is a desktop, where the title offers to quit.
  bool desktop;
};

inline const Way kMouseWay{"Mouse", MakeMouse, true};
inline const Way kTouchWay{"Touch", MakeTouch, false};
inline const Way kPadWay{"Pad", MakePad, true};

inline void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }

/// For INSTANTIATE_TEST_SUITE_P.
inline std::string NameOfWay(const testing::TestParamInfo<Way>& way) { return way.param.name; }

}  // namespace walkthrough

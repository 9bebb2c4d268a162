#pragma once

#include <cstdio>
#include <string>

#include "engine/graphics/picture.h"

namespace engine {

/// An X server of 1280 by 720 pixels in memory, which is this process's DISPLAY while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// Runs xdotool.
  void Drive(const std::string& arguments) const;
  /// What a monitor would show.
  Picture Look() const;

 private:
  std::string folder_;
  std::FILE* output_;
  int process_ = 0;
};

}  // namespace engine

#pragma once

#include <future>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Decodes the pictures of each new scene, hidden ones too, off the main thread. Once `Shared<Preloader>()`
/// exists, a background load waits for them, and the memory of a large picture goes back to the system as
/// soon as it is freed.
class Preloader {
 public:
  Preloader();

 private:
  void Begin(Object& scene);
  bool IsDone();

  std::vector<std::future<void>> workers_;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/application.h"

namespace testing_support {

/// Runs frames, at a pace that lets a server answer, until the condition holds. False if it never does.
inline bool AwaitNetwork(const std::function<bool()>& condition) {
  using namespace std::chrono;
  for (const auto deadline = steady_clock::now() + 20s; !condition(); engine::App().RunFrame()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace testing_support

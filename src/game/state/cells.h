#pragma once

#include <array>

#include "engine/core/error.h"

namespace state {

using namespace engine;

/// One of the world-state arrays. A cell outside it is a SceneError.
template <int kSize>
class Cells {
 public:
  static constexpr int size() { return kSize; }
  static void CheckIndex(int index) {
    if (index < 0 || index >= kSize)
      throw SceneError("there is no cell {}: the last is {}", index, kSize - 1);
  }

  int& operator[](int index) {
    CheckIndex(index);
    return values_[index];
  }
  int operator[](int index) const {
    CheckIndex(index);
    return values_[index];
  }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }
  bool operator==(const Cells&) const = default;

 private:
  std::array<int, kSize> values_{};
};

using ItemCells = Cells<151>;
using SceneCells = Cells<321>;
using GameCells = Cells<51>;

/// What an item's cell holds.
enum ItemState { kNotFound, kInBag, kUsed };

/// The game cells.
namespace flag {
inline constexpr int kSavingBlocked = 0;
inline constexpr int kHudHidden = 1;
inline constexpr int kDogInParty = 2;
inline constexpr int kDogStays = 3;
inline constexpr int kSoundVolume = 4;
inline constexpr int kMusicVolume = 5;
}  // namespace flag

}  // namespace state

#pragma once

#include "game/stagecraft/stagecraft.h"

namespace stagecraft {

/// Keeps objects at a point, every frame.
struct up_toPosition : Component {
  /// Entries may be empty.
  std::vector<Link> _object;
  Link _position;
  FIELDS(_object, _position)

  void OnFrame() override;
};

}  // namespace stagecraft

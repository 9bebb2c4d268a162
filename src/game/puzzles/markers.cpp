// Components that only mark an object for the scene files; they do nothing themselves.

#include "game/puzzles/button.h"

namespace puzzles {
namespace {

struct s24_doorBig : Component {};

/// Names the object of its door.
struct s24_doorBigButton : Component {
  Link _manager;
  FIELDS(_manager)
};

struct s73_boyWalkRope : Component {};

COMPONENTS(s24_doorBig, s24_doorBigButton, s73_boyWalkRope)

}  // namespace
}  // namespace puzzles

/*
 * Holds the slower paths of links.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace engine {

void ThrowEmptyLink() { throw SceneError("a link is empty"); }

const std::shared_ptr<bool>& Referent::Lifeline() const {
  // Made for the first Ref only; one taken after destruction starts out empty.
  if (!alive_) alive_ = std::make_shared<bool>(!destroyed_);
  return alive_;
}

}  // namespace engine

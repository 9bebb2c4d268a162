#pragma once

#include "framework/base/framework.h"

namespace framework {

/// Where the running application keeps the current component of a kind. Empty once that is destroyed.
template <class T>
Ref<T>& InstanceOf() {
  struct Holder {
    Ref<T> instance;
  };
  return Shared<Holder>().instance;
}

}  // namespace framework

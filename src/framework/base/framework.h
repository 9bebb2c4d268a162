#pragma once

#include "engine/core/core.h"

namespace framework {

using namespace engine;

}  // namespace framework

#pragma once

// What nearly every component needs.

#include "engine/core/application.h"
#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

#pragma once

// Everything that a component needs of physics.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/queries.h"

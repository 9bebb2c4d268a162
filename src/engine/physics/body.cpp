/*
 * Enters bodies and physics spaces into the shared simulation on activation and takes them out
 * again on deactivation.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"

namespace engine {

void Body::OnActivate() { Shared<Simulation>().Add(*this); }
void Body::OnDeactivate() { Shared<Simulation>().Remove(*this); }

void PhysicsSpace::OnActivate() { Shared<Simulation>().Add(*this); }
void PhysicsSpace::OnDeactivate() { Shared<Simulation>().Remove(*this); }

COMPONENTS(Body, PhysicsSpace)

}  // namespace engine

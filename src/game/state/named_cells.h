#pragma once

#include "game/state/world_map.h"

/// A cell that code reads or writes, by a name that `assets/world.yaml` gives one cell with `code`.
#define MAP_CELL(array, name) \
  inline const ::state::MapCell name { ::state::CellArray::array, #name, __FILE__, __LINE__ }

/// The cells that code knows, in the order of the map. Their numbers are the map's alone.
namespace state {

namespace cell {
MAP_CELL(scene, kCarried);
MAP_CELL(scene, kCashBoxCode);
MAP_CELL(scene, kFirstJunction);
MAP_CELL(scene, kPuppetMended);
MAP_CELL(scene, kScoopOnHook);
MAP_CELL(scene, kFreezerOn);
MAP_CELL(scene, kChurnWound);
MAP_CELL(scene, kSignOpen);
MAP_CELL(scene, kParlourOpen);
MAP_CELL(scene, kTastersPleased);
MAP_CELL(scene, kVipStars);
MAP_CELL(scene, kClawDrops);
MAP_CELL(scene, kBoyCatchable);
MAP_CELL(scene, kHelmet);
MAP_CELL(scene, kFirstBulb);
MAP_CELL(scene, kTimesRammed);
MAP_CELL(scene, kBladePlaced);
MAP_CELL(scene, kGuardPlaced);
MAP_CELL(scene, kGripPlaced);
MAP_CELL(scene, kSwordWhole);
MAP_CELL(scene, kDialAngle);
MAP_CELL(scene, kDialInTheGreen);
MAP_CELL(scene, kBridgeLocked);
MAP_CELL(scene, kBallCup);
MAP_CELL(scene, kSmokeDoor);
MAP_CELL(scene, kTorch);
MAP_CELL(scene, kCatGame);
MAP_CELL(scene, kGemDoorOpen);
MAP_CELL(scene, kFirstSocket);
MAP_CELL(scene, kStageCode);
MAP_CELL(scene, kCostume);
MAP_CELL(scene, kFirstSlideNumber);
MAP_CELL(scene, kSecondSlideNumber);
MAP_CELL(scene, kSnakeHole);
MAP_CELL(scene, kFirstHoleCovered);
MAP_CELL(scene, kLoggedIn);
}  // namespace cell

namespace item {
MAP_CELL(items, kFirstPuppetPiece);
MAP_CELL(items, kLastPuppetPiece);
MAP_CELL(items, kEarTrumpet);
MAP_CELL(items, kScoop);
MAP_CELL(items, kCorks);
MAP_CELL(items, kBiscuit);
MAP_CELL(items, kHelmet);
MAP_CELL(items, kTicket);
MAP_CELL(items, kSwordBlade);
MAP_CELL(items, kSwordGuard);
MAP_CELL(items, kSwordGrip);
MAP_CELL(items, kPictureBook);
MAP_CELL(items, kFirstGem);
MAP_CELL(items, kLastGem);
}  // namespace item

}  // namespace state

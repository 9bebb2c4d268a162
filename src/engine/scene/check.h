#pragma once

#include <vector>

#include "engine/core/commands.h"
#include "engine/core/reader.h"

/// Adds a `void(Reader&)` to `pier-dev check`, for assets that are neither scenes nor templates.
#define ASSET_CHECK(...) AT_PROGRAM_START(::engine::AddAssetCheck(__VA_ARGS__))

namespace engine {

void AddAssetCheck(void (*check)(Reader& reader));

/// Builds every scene and template, runs every other check, and gives each fault once, sorted by place.
std::vector<Fault> CheckAssets();

}  // namespace engine

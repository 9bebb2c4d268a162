#pragma once

#include <vector>

#include "engine/core/commands.h"
#include "engine/core/component.h"
#include "engine/core/reader.h"

/// Adds a `void(Reader&)` to `pier-dev check`, for assets that are neither scenes nor templates.
#define ASSET_CHECK(...) AT_PROGRAM_START(::engine::AddAssetCheck(__VA_ARGS__))

/// Adds a `void(const Component&)` that runs on every component of what is built with its checks, after the
/// component's own Check, once the whole file stands. A SceneError from it is a fault at the component's
/// line.
#define COMPONENT_CHECK(...) AT_PROGRAM_START(::engine::AddComponentCheck(__VA_ARGS__))

/// Names the parts that code finds by name in what it makes of a template at run time, as paths from the
/// template's object: `pier-dev check` builds the template and gives each that it lacks at the template's
/// line.
#define TEMPLATE_PARTS(name, ...) AT_PROGRAM_START(::engine::AddTemplateParts(name, {__VA_ARGS__}))

namespace engine {

void AddTemplateParts(std::string_view name, std::vector<std::string_view> parts);
void AddAssetCheck(void (*check)(Reader& reader));
void AddComponentCheck(void (*check)(const Component& component));
const std::vector<void (*)(const Component&)>& ComponentChecks();

/// Builds every scene and template, runs every other check, and gives each fault once, sorted by place.
std::vector<Fault> CheckAssets();

}  // namespace engine

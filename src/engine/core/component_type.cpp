/*
 * Keeps one table of component types, keyed by name, and answers lookups from it. COMPONENTS fills
 * it through RegisterComponent, and the table holds pointers only, so a registered type must stay
 * alive.
 */
#include "engine/core/component_type.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// A local static is built on first use, so it is ready even when another source file registers
// components during static initialisation.
auto& Registry() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

const Action* ActionList::Find(std::string_view name) const {
  const auto found = std::ranges::find(actions_, name, &Action::name);
  return found == actions_.end() ? nullptr : &*found;
}

FieldList ComponentType::FieldsOf(Component& component) const {
  FieldList fields;
  list_fields(component, fields);
  return fields;
}

ActionList ComponentType::Actions() const {
  ActionList actions;
  list_actions(actions);
  return actions;
}

void RegisterComponent(const ComponentType& type) {
  // An existing entry survives emplace and comes back, so registering the same object twice
  // passes.
  if (Registry().emplace(type.name, &type).first->second != &type) {
    throw std::logic_error(fmt::format("two components are called {}", type.name));
  }
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentTypes() {
  std::vector<const ComponentType*> types;
  for (const auto& [name, type] : Registry()) types.push_back(type);
  return types;
}

std::string Describe(const ComponentType& type) {
  // Fields are listed by address, which takes a live component.
  const std::unique_ptr<Component> sample(type.make());
  return fmt::format("{} {{{}}}", type.name, type.FieldsOf(*sample).Describe());
}

}  // namespace engine

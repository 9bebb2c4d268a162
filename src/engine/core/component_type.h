#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

/// Names the members that animation events and Object::Call can reach: `ACTIONS(&door::Open, &door::_IE)`.
/// One that is a routine is started.
#define ACTIONS(...) \
  static void ListActions(::engine::ActionList& action_list) { action_list.Add(#__VA_ARGS__, __VA_ARGS__); }

/// Makes components known to scene files, under their C++ names. Once in a source file, at its end.
#define COMPONENTS(...) \
  [[maybe_unused]] static const bool kComponentsRegistered = ::engine::RegisterComponents<__VA_ARGS__>();

namespace engine {

struct Action {
  std::string_view name;
  std::function<void(Component&)> call;
};

class ActionList {
 public:
  template <class... Member>
  void Add(std::string_view names, Member... members) {
    (actions_.push_back({detail::TakeName(names), Bind(members)}), ...);
  }
  const Action* Find(std::string_view name) const;

 private:
  template <class T>
  static auto Bind(void (T::*member)()) {
    return [member](Component& component) { (static_cast<T&>(component).*member)(); };
  }
  template <class T>
  static auto Bind(Routine (T::*member)()) {
    return [member](Component& component) { component.Start(member); };
  }

  std::vector<Action> actions_;
};

/// What the engine knows about a class of components.
struct ComponentType {
  std::string_view name;
  Component* (*make)() = nullptr;
  void (*list_fields)(Component&, FieldList&) = nullptr;
  void (*list_actions)(ActionList&) = nullptr;
  /// Which steps it overrides; the others cost nothing.
  bool has_first_frame = false;
  bool has_frame = false;
  bool has_fixed_step = false;

  FieldList FieldsOf(Component& component) const;
  ActionList Actions() const;
};

template <class T>
const ComponentType& TypeOf() {
  using Inherited = void (Component::*)();
  static const ComponentType type{
      TypeName<T>(), []() -> Component* { return new T(); },
      [](Component& component, FieldList& list) { static_cast<T&>(component).ListFields(list); },
      &T::ListActions, !requires {requires std::same_as<decltype(&T::OnFirstFrame), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }
, !requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; }
};  // namespace engine
return type;
}

void RegisterComponent(const ComponentType& type);

template <class... T>
bool RegisterComponents() {
  (RegisterComponent(TypeOf<T>()), ...);
  return true;
}

/// The registered type of that name, or null.
const ComponentType* FindComponentType(std::string_view name);
/// Every registered type, sorted by name.
std::vector<const ComponentType*> ComponentTypes();
/// One line: the name, then the fields.
std::string Describe(const ComponentType& type);

}  // namespace engine

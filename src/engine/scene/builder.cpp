#include "engine/scene/builder.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/check.h"
#include "engine/scene/expansion.h"
#include "engine/scene/object_keys.h"

namespace engine {
namespace {

constexpr int kDeepestTemplate = 60;

/// A file, a line, a kind of component and a step of its checks.
using FaultPlace = std::tuple<std::string, int, const ComponentType*, int>;

}  // namespace

struct OneFaultEachPlace::Places {
  std::set<FaultPlace> seen;
};

namespace {

/// Shared by every build while a OneFaultEachPlace stands.
OneFaultEachPlace::Places*& FaultsSeen() {
  static OneFaultEachPlace::Places* places = nullptr;
  return places;
}

/// The scene that is being built.
std::string& Building() {
  static std::string name;
  return name;
}

bool IsCondition(std::string_view key) { return key == "if" || key == "unless"; }

bool IsShorthand(const Node& entry, std::string_view key) {
  return std::ranges::any_of(ObjectKeys(), [&](const ObjectKey& known) {
    return known.key == key || (std::ranges::count(known.companions, key) > 0 && entry.Find(known.key));
  });
}

/// The first value among `values` that an argument brought, best one written where no template was used.
const Node* Brought(const Node& values, bool outermost) {
  if (values.through_at != 0 && (!outermost || values.used_at == 0)) return &values;
  for (const Node& item : values.items) {
    if (const Node* found = Brought(item, outermost)) return found;
  }
  return nullptr;
}

/// Where a fault that a component's Check finds belongs: at a value that an argument brought, if any, for
/// that is what differs from one use of a template to the next; else at the component.
const Node& Origin(const Node& values) {
  const Node* found = Brought(values, true);
  if (!found) found = Brought(values, false);
  return found ? *found : values;
}

template <class T>
T ValueOr(T value, const Node& node, Reader& reader) {
  ReadValue(value, node, reader);
  return value;
}

/// Makes every object and component first and reads the fields afterwards, so links can point anywhere.
class Builder {
 public:
  explicit Builder(std::vector<Fault>& faults) : reader_{faults} {}

  void AddChildren(Object& parent, const Node& entries, int depth) {
    reader_.Try(entries, [&] {
      for (const Node& entry : entries.List()) reader_.Try(entry, [&] { AddChild(parent, entry, depth); });
    });
  }

  void Describe(Object& object, const Node& written, int depth) {
    const Node* entry = &written;
    while (const Node* use = entry->Find("use")) {
      if (runaway_) return;
      runaway_ = ++depth > kDeepestTemplate;
      if (runaway_) use->Fail("the template \"{}\" uses itself", use->text);
      entry = &expander_.Apply(*entry, object);
    }

    reader_.self = &object;
    for (const Node& value : entry->items) reader_.Try(value, [&] { ReadOwnKey(object, *entry, value); });
    for (const ObjectKey& shorthand : ObjectKeys()) {
      const Node* value = entry->Find(shorthand.key);
      if (value && !value->IsEmpty()) reader_.Try(*value, [&] { shorthand.apply(object, *entry, reader_); });
    }
    if (const Node* use = written.Find("use"); use && object.Name().empty()) {
      object.SetName(use->text.substr(use->text.rfind('/') + 1));
    }
    if (const Node* with = entry->Find("with")) {
      for (const Node& item : with->List()) reader_.Try(item, [&] { AddComponent(object, item); });
    }
    if (const Node* children = entry->Find("children")) AddChildren(object, *children, depth);
  }

  void Finish(Checking checking) {
    checking_ = checking;
    // Bindings are captured as plain pointers: not every compiler captures structured bindings yet.
    for (const auto& [component, node] : components_) {
      reader_.self = &component->Self();
      Component* each = component;
      const Node* values = node;
      if (!node->IsText() || !node->key.empty()) reader_.Try(*node, [&] { ReadFields(*each, *values); });
    }
    // A component that lacks a part is not checked further: its fault is the missing part.
    std::vector<std::pair<Component*, const Node*>> whole;
    for (const auto& [component, node] : components_) {
      Component* each = component;
      if (Once(*each, 0, [&] { reader_.Try(*node, [each] { each->FindParts(); }); }))
        whole.emplace_back(component, node);
    }
    if (checking == Checking::kOff) return;
    for (const auto& [component, node] : whole) {
      Component* each = component;
      Once(*each, 1, [&] { reader_.Try(Origin(*node), [each] { each->Check(); }); });
    }
    for (const auto& [component, node] : whole) {
      const Component* each = component;
      int step = 2;
      for (const auto check : ComponentChecks()) {
        Once(*each, step++, [&] { reader_.Try(*node, [&] { check(*each); }); });
      }
    }
  }

 private:
  /// Runs one step of a component's checks. A fault that it finds is kept only the first time that this
  /// step of this kind of component finds one at that place: the copies that `each` or the uses of a
  /// template make of one mistake are one fault. Whether the step found none.
  bool Once(const Component& component, int step, auto run) {
    const size_t before = reader_.faults.size();
    run();
    if (reader_.faults.size() == before) return true;
    std::set<FaultPlace>& seen = FaultsSeen() && checking_ == Checking::kOn ? FaultsSeen()->seen : seen_;
    const auto fresh = [&](const Fault& fault) {
      return seen.emplace(fault.file, fault.line, &component.Type(), step).second;
    };
    const auto first = reader_.faults.begin() + static_cast<std::ptrdiff_t>(before);
    reader_.faults.erase(std::stable_partition(first, reader_.faults.end(), fresh), reader_.faults.end());
    return false;
  }

  void AddChild(Object& parent, const Node& entry, int depth) {
    if (entry.IsEmpty()) return;
    if (entry.Find("define")) {
      expander_.Define(entry);
    } else if (entry.Find("each")) {
      for (const Node* round : expander_.Repeat(entry)) AddChild(parent, *round, depth);
    } else if (IsWanted(entry)) {
      Describe(parent.AddChild(""), entry, depth);
    }
  }

  void ReadOwnKey(Object& object, const Node& entry, const Node& value) {
    const std::string_view key = value.key;
    if (key == "name") {
      object.SetName(ValueOr(std::string(), value, reader_));
    } else if (key == "at") {
      object.SetLocalPosition(ValueOr(Vec3(0), value, reader_));
    } else if (key == "angle") {
      object.SetLocalAngle(ValueOr(0.f, value, reader_));
    } else if (key == "scale") {
      // One number leaves the depth unscaled, so that what lies below keeps its place in z.
      const Vec3 scale = ValueOr(Vec3(1), value, reader_);
      object.SetLocalScale(value.IsText() ? Vec3(scale.x, scale.y, 1) : scale);
    } else if (key == "active") {
      object.SetShown(ValueOr(true, value, reader_));
    } else if (key == "tag") {
      object.SetTag(ValueOr(std::string(), value, reader_));
    } else if (key != "with" && key != "children" && !IsCondition(key) && !IsShorthand(entry, key)) {
      value.Fail("an object has no \"{}\"", key);
    }
  }

  /// Either a bare name, or a map from the name to the fields.
  void AddComponent(Object& object, const Node& item) {
    if (item.IsText()) return Attach(object, item.text, item);
    if (!IsWanted(item)) return;
    for (const Node& entry : item.items) {
      if (!IsCondition(entry.key)) Attach(object, entry.key, entry);
    }
  }

  void Attach(Object& object, std::string_view name, const Node& node) {
    const ComponentType* type = FindComponentType(name);
    if (!type) node.Fail("there is no component \"{}\"", name);
    components_.emplace_back(&object.Attach(*type), &node);
  }

  void ReadFields(Component& component, const Node& values) {
    bool enabled = true;
    FieldList fields = component.Type().FieldsOf(component);
    fields.Add("enabled", enabled);
    fields.Read(values, reader_, component.Type().name);
    if (!enabled) component.SetEnabled(false);
  }

  Reader reader_;
  std::set<FaultPlace> seen_;
  Checking checking_ = Checking::kOff;
  Expander expander_;
  std::vector<std::pair<Component*, const Node*>> components_;
  bool runaway_ = false;
};

}  // namespace

std::unique_ptr<Object> Built::Take() && {
  for (const Fault& fault : faults) log::Error("{}", fault.ToString());
  return std::move(root);
}

const std::string& SceneBeingBuilt() { return Building(); }

OneFaultEachPlace::OneFaultEachPlace() : places_(std::make_unique<Places>()), outer_(FaultsSeen()) {
  FaultsSeen() = places_.get();
}

OneFaultEachPlace::~OneFaultEachPlace() { FaultsSeen() = outer_; }

Built BuildScene(std::string_view name, Checking checking) {
  // Every fault is caught below, so the outer name always comes back.
  std::string outer = std::exchange(Building(), std::string(name));
  Built built{std::make_unique<Object>()};
  Builder builder(built.faults);
  const std::string file = fmt::format("scenes/{}.yaml", name);
  Reader{built.faults}.Try(Node{.line = 1, .file = file},
                           [&] { builder.AddChildren(*built.root, Shared<Assets>().Document(file), 0); });
  builder.Finish(checking);
  Building() = std::move(outer);
  return built;
}

Built BuildTemplate(std::string_view name, Checking checking) {
  if (!HasTemplate(name)) throw SceneError("there is no template \"{}\"", name);
  Node entry{.kind = Node::Kind::kMap, .line = 1, .file = Shared<Assets>().PathOf(TemplateFile(name))};
  entry.items.push_back(
      {.kind = Node::Kind::kText, .line = 1, .file = entry.file, .key = "use", .text = std::string(name)});

  Built built{std::make_unique<Object>()};
  Builder builder(built.faults);
  Reader{built.faults}.Try(entry, [&] { builder.Describe(*built.root, entry, 0); });
  builder.Finish(checking);
  return built;
}

bool HasTemplate(std::string_view name) { return Shared<Assets>().Has(TemplateFile(name)); }

Object& Instantiate(std::string_view name, Object& parent) {
  return parent.Adopt(BuildTemplate(name).Take());
}

}  // namespace engine

#include "engine/scene/check.h"

#include <algorithm>
#include <set>

#include "engine/core/assets.h"
#include "engine/scene/builder.h"
#include "engine/scene/expansion.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

std::vector<void (*)(Reader&)>& AssetChecks() {
  static std::vector<void (*)(Reader&)> checks;
  return checks;
}

std::vector<void (*)(const Component&)>& MutableComponentChecks() {
  static std::vector<void (*)(const Component&)> checks;
  return checks;
}

struct TemplateParts {
  std::string_view name;
  std::vector<std::string_view> parts;
};

std::vector<TemplateParts>& PartsOfTemplates() {
  static std::vector<TemplateParts> declared;
  return declared;
}

/// Notes the templates that a file uses, other than the one that it is. A use that `each` names, such as
/// "UI/$(panel)", is known round by round.
void CollectUses(const Node& node, std::string_view own_name, std::set<std::string>& used) {
  const Node* use = node.IsMap() ? node.Find("use") : nullptr;
  if (use && use->IsText() && use->text.find("$(") != std::string::npos && node.Find("each")) {
    Expander rounds;
    for (const Node* round : rounds.Repeat(node)) CollectUses(*round, own_name, used);
    return;
  }
  if (node.key == "use" && node.text != own_name) used.insert(node.text);
  for (const Node& item : node.items) CollectUses(item, own_name, used);
}

/// A parameter that the template never puts anywhere is a mistake of its own or of every use.
void CheckParametersAreUsed(const Node& definition, Reader& reader) {
  const Node* parameters = definition.Find("params");
  if (!parameters) return;
  for (const Node& parameter : parameters->Map()) {
    if (!Mentions(definition, parameter.key)) {
      reader.faults.push_back(
          parameter.FaultHere(fmt::format("the parameter \"{}\" is never used", parameter.key)));
    }
  }
}

/// Runs a check of a whole file.
void InFile(const std::string& file, Reader& reader, auto check) {
  reader.Try(Node{.line = 1, .file = file}, check);
}

/// What code finds in the objects that it makes of templates.
void CheckTemplateParts(Reader& reader) {
  for (const auto& [name, parts] : PartsOfTemplates()) {
    InFile(TemplateFile(name), reader, [&] {
      const Node& definition = Shared<Assets>().Document(TemplateFile(name));
      const Node* named = definition.Find("name");
      const Built built = BuildTemplate(name);
      for (const std::string_view part : parts) {
        if (!built.root->TryChild(part))
          (named ? *named : definition)
              .Fail("code finds \"{}\" in what it makes of the template \"{}\", which has none", part, name);
      }
    });
  }
}

}  // namespace

void AddTemplateParts(std::string_view name, std::vector<std::string_view> parts) {
  PartsOfTemplates().push_back({name, std::move(parts)});
}

void AddAssetCheck(void (*check)(Reader& reader)) { AssetChecks().push_back(check); }

void AddComponentCheck(void (*check)(const Component& component)) {
  MutableComponentChecks().push_back(check);
}

const std::vector<void (*)(const Component&)>& ComponentChecks() { return MutableComponentChecks(); }

std::vector<Fault> CheckAssets() {
  Assets& assets = Shared<Assets>();
  std::vector<Fault> faults;
  Reader reader{faults};
  const OneFaultEachPlace once;
  const auto note = [&](const Built& built) { std::ranges::copy(built.faults, std::back_inserter(faults)); };
  InFile("world.yaml", reader, [] { Shared<Scenes>(); });

  std::set<std::string> used;
  for (const std::string& name : assets.List("scenes/", ".yaml")) {
    const std::string file = "scenes/" + name + ".yaml";
    InFile(file, reader, [&] { CollectUses(assets.Document(file), "", used); });
    note(BuildScene(name, Checking::kOn));
  }

  // A template that something uses is checked there, where its arguments and outward links make sense; its
  // own faults are the same at every use, and are given once.
  const std::vector<std::string> templates = assets.List("templates/", ".yaml");
  for (const std::string& name : templates) {
    InFile(TemplateFile(name), reader, [&] { CollectUses(assets.Document(TemplateFile(name)), name, used); });
  }
  for (const std::string& name : templates) {
    InFile(TemplateFile(name), reader, [&] {
      const Node& definition = assets.Document(TemplateFile(name));
      CheckParametersAreUsed(definition, reader);
      if (used.contains(name)) return;
      if (NeedsArguments(definition)) definition.Fail("nothing uses the template \"{}\"", name);
      note(BuildTemplate(name, Checking::kOn));
    });
  }

  CheckTemplateParts(reader);
  for (const auto check : AssetChecks()) InFile("assets", reader, [&] { check(reader); });

  std::ranges::sort(faults);
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

}  // namespace engine

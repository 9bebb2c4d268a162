#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Turns the `each`, `use` and `define` of a scene file into plain descriptions of objects.
/// The nodes that it gives live as long as it does.
class Expander {
 public:
  /// Notes a template that the file defines for itself.
  void Define(const Node& entry);

  /// An entry with `each`, once for every value.
  std::vector<const Node*> Repeat(const Node& entry);

  /// An entry with `use`, laid over its template. `object` is the one that it describes.
  const Node& Apply(const Node& entry, Object& object);

 private:
  const Node& TemplateFor(const Node& use) const;

  std::map<std::string, const Node*, std::less<>> defined_;
  std::deque<Node> made_;
};

/// Whether an entry's `if` and `unless` let it be.
bool IsWanted(const Node& entry);

/// Whether a template puts a parameter anywhere.
bool Mentions(const Node& definition, std::string_view parameter);

/// Whether a template can be built only with arguments.
bool NeedsArguments(const Node& definition);

/// The asset that holds a template.
std::string TemplateFile(std::string_view name);

}  // namespace engine

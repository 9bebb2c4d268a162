/*
 * Turns entries with `each` or `use` into plain copies with their parameters filled in. Repeat and
 * Apply put each copy in made_, a deque, whose elements stay in place as it grows, so the pointers
 * and references handed out hold as long as the Expander does. Both fill in a copy through
 * Substitute, with bindings taken from the `each` variables or from the template's params. Define
 * has to come before an Apply that names its template, or the name is looked for among the asset
 * files.
 */
#include "engine/scene/expansion.h"

#include <algorithm>
#include <utility>

#include "engine/core/assets.h"

namespace engine {
namespace {

// The most values that a range may give: 0..999 passes, and 0..1000 fails at its last value.
constexpr int kLongestRange = 1000;

using Bindings = std::map<std::string, Node, std::less<>>;

// Text is false only when empty or "false", so "0" and "no" are true. A list or map is true when
// it holds something.
bool IsTrue(const Node& node) {
  return node.IsText() ? !node.Text().empty() && node.text != "false" : !node.items.empty();
}

// A quoted "required" is an ordinary default text.
bool IsRequired(const Node& parameter) { return parameter.text == "required" && !parameter.quoted; }

/// The value that a text like "$name" stands for, if it is bound.
const Node* Lookup(const Node& node, std::string_view prefix, const Bindings& bindings) {
  // The whole rest of the text is the name: with `speed` bound, "$speed" is found and "$speedy" is
  // not. Quoted text is no reference here, though Interpolate does fill in quoted text.
  if (node.quoted || !node.text.starts_with(prefix)) return nullptr;
  const auto found = bindings.find(std::string_view(node.text).substr(prefix.size()));
  return found == bindings.end() ? nullptr : &found->second;
}

/// Fills in each "$(name)" within a text.
void Interpolate(Node& node, const Bindings& bindings) {
  for (size_t start = 0; (start = node.text.find("$(", start)) != std::string::npos;) {
    const size_t end = node.text.find(')', start);
    if (end == std::string::npos) return;
    const auto found = bindings.find(std::string_view(node.text).substr(start + 2, end - start - 2));
    if (found == bindings.end()) {
      start = end;
      continue;
    }
    // Only a value at the very start passes on the object it was written on; in "door/$(name)" the
    // text keeps its own.
    if (start == 0) node.written_on = found->second.written_on;
    node.text.replace(start, end + 1 - start, found->second.text);
    // Goes on after the inserted text, so a value that itself holds "$(" is not filled in again,
    // which could loop forever. With n = 3, "lamp$(n)b" becomes "lamp3b" and the search resumes at
    // 5.
    start += found->second.text.size();
  }
}

/// Notes on an argument the place in the template that it went to, unless it knows one already.
void MarkThrough(Node& node, std::string_view file, int line) {
  if (node.through_at != 0) return;
  node.through_in = file;
  node.through_at = line;
  for (Node& item : node.items) MarkThrough(item, file, line);
}

/// Names that are not bound stay, for an inner `each` to fill in.
void Substitute(Node& node, const Bindings& bindings) {
  // A whole "$name" gives way to the bound node, which may be a list or a map. The value is not
  // searched in turn, so a "$" inside an argument stays as it came.
  if (const Node* value = Lookup(node, "$", bindings)) {
    // Saved first, because the assignment below overwrites them with the key, file and line of the
    // value.
    std::string key = std::move(node.key);
    const std::string_view file = node.file;
    const int line = node.line;
    node = *value;
    node.key = std::move(key);
    if (node.file != file) MarkThrough(node, file, line);
    return;
  }
  Interpolate(node, bindings);
  for (size_t i = 0; i < node.items.size();) {
    const Node* spliced = node.IsList() ? Lookup(node.items[i], "...$", bindings) : nullptr;
    if (!spliced) {
      Substitute(node.items[i++], bindings);
      continue;
    }
    // These items belong to the bindings and not to `node`, so the reference outlasts the change
    // to node.items. [a, ...$mid, d] with mid = [b, c] becomes [a, b, c, d].
    const std::vector<Node>& items = spliced->List();
    node.items.insert(node.items.erase(node.items.begin() + static_cast<std::ptrdiff_t>(i)), items.begin(),
                      items.end());
    // Steps over the inserted items, here from 1 to 3. An empty list just removes the entry.
    i += items.size();
  }
}

/// Objects and components among the arguments are left alone: their links start from themselves.
void MarkWrittenOn(Node& argument, Object& object) {
  // An object noted earlier stays, so text handed on through nested templates keeps its first one.
  if (argument.IsText() && !argument.written_on) argument.written_on = &object;
  if (!argument.IsList()) return;
  for (Node& item : argument.items) MarkWrittenOn(item, object);
}

/// Notes on what a template brought in where it was used, unless it knows an outer use already.
void MarkUsedAt(Node& node, std::string_view file, int line) {
  if (node.used_at != 0) return;
  node.used_in = file;
  node.used_at = line;
  for (Node& item : node.items) MarkUsedAt(item, file, line);
}

/// A list, or a range such as "0..9".
std::vector<Node> ValuesOf(const Node& variable) {
  if (!variable.IsText()) return variable.List();
  const size_t dots = variable.text.find("..");
  if (dots == std::string::npos) variable.Fail("expected a list or a range like 0..9");
  const auto with_text = [&](std::string text) {
    Node node = variable;
    node.text = std::move(text);
    return node;
  };
  const long last = with_text(variable.text.substr(dots + 2)).Int();
  std::vector<Node> values;
  // Both ends count: "3..5" gives 3, 4 and 5, and "5..2" gives nothing. Each value is a copy of
  // the variable's node, and so keeps its place in the file.
  for (long value = with_text(variable.text.substr(0, dots)).Int(); value <= last; ++value) {
    if (values.size() == kLongestRange) variable.Fail("the range is too long");
    values.push_back(with_text(std::to_string(value)));
  }
  return values;
}

void Erase(Node& map, std::string_view key) {
  std::erase_if(map.items, [&](const Node& entry) { return entry.key == key; });
}

/// `with` and `children` add to the template's; any other key replaces the template's.
void LayOver(Node& body, const Node& entry) {
  // The entry's items go after the template's: `with` [a] under `with` [b] gives [a, b]. If the
  // template's value is not a list, it is replaced like any other.
  const auto own = std::ranges::find(body.items, entry.key, &Node::key);
  if (own == body.items.end()) {
    body.items.push_back(entry);
  } else if ((entry.key == "with" || entry.key == "children") && own->IsList()) {
    own->items.insert(own->items.end(), entry.List().begin(), entry.List().end());
  } else {
    *own = entry;
  }
}

}  // namespace

// Keeps a pointer to the entry, which must outlive its uses. A later definition of the same name
// replaces the earlier one.
void Expander::Define(const Node& entry) { defined_[entry["define"].Text()] = &entry; }

// Variables advance together and do not multiply: x: [1, 2] beside y: [5, 6] gives two rounds, (1,
// 5) and (2, 6).
std::vector<const Node*> Expander::Repeat(const Node& entry) {
  std::vector<Bindings> rounds;
  for (bool first = true; const Node& variable : entry["each"].Map()) {
    const std::vector<Node> values = ValuesOf(variable);
    if (std::exchange(first, false)) rounds.resize(values.size());
    if (values.size() != rounds.size()) variable.Fail("the lists of \"each\" differ in length");
    for (size_t i = 0; i < values.size(); ++i) rounds[i][variable.key] = values[i];
  }
  std::vector<const Node*> entries;
  for (const Bindings& bindings : rounds) {
    Node& copy = made_.emplace_back(entry);
    // A copy that kept its `each` would be taken for one to repeat again.
    Erase(copy, "each");
    Substitute(copy, bindings);
    entries.push_back(&copy);
  }
  return entries;
}

const Node& Expander::TemplateFor(const Node& use) const {
  // A template of the file's own wins over an asset of the same name.
  if (const auto found = defined_.find(use.Text()); found != defined_.end()) return *found->second;
  if (!Shared<Assets>().Has(TemplateFile(use.text))) use.Fail("there is no template \"{}\"", use.text);
  return Shared<Assets>().Document(TemplateFile(use.text));
}

const Node& Expander::Apply(const Node& entry, Object& object) {
  const Node& use = entry["use"];
  const Node& definition = TemplateFor(use);
  if (!definition.IsMap()) definition.Fail("a template is one object");

  // A template defined in the file that uses it keeps its own lines, which are already that file's.
  const bool from_elsewhere = definition.file != entry.file || entry.used_at != 0;
  // An entry that a template brought in hands on its own outer use, so nested templates point to
  // the outermost place noted.
  const auto mark = [&](Node& brought) {
    if (from_elsewhere)
      MarkUsedAt(brought, entry.used_at ? entry.used_in : entry.file,
                 entry.used_at ? entry.used_at : entry.line);
  };

  Bindings arguments;
  if (const Node* parameters = definition.Find("params")) {
    for (const Node& parameter : parameters->Map()) {
      const Node* given = entry.Find(parameter.key);
      // One that the template never puts anywhere is the template's fault, which the check gives once.
      if (!given && IsRequired(parameter) && Mentions(definition, parameter.key))
        use.Fail("the template \"{}\" needs \"{}\"", use.text, parameter.key);
      Node argument = given ? *given : parameter;
      if (!given) {
        // Defaults see the parameters before them: after w: 3, the default h: $w gives 3, or 5
        // where the use gives w: 5.
        Substitute(argument, arguments);
        mark(argument);
      }
      MarkWrittenOn(argument, object);
      arguments[parameter.key] = std::move(argument);
    }
  }

  Node& body = made_.emplace_back(definition);
  // Marked before Substitute, so that arguments given by the entry are not marked as the
  // template's.
  mark(body);
  Erase(body, "params");
  Erase(body, "define");
  Substitute(body, arguments);
  // Laid over after Substitute, so a "$name" in the entry's own keys is not filled in from this
  // template. Its `use` is left out, as it would replace one that the template has itself.
  for (const Node& own : entry.items) {
    if (own.key != "use" && !arguments.contains(own.key)) LayOver(body, own);
  }
  return body;
}

bool IsWanted(const Node& entry) {
  const Node* condition = entry.Find("if");
  const Node* exception = entry.Find("unless");
  // With both keys, each must agree: a true `if` beside a true `unless` leaves the entry out.
  return (!condition || IsTrue(*condition)) && !(exception && IsTrue(*exception));
}

namespace {

// Has to know the same forms that Substitute fills in: for `speed`, "$speed", "...$speed" and
// "run$(speed)".
bool MentionedIn(const Node& node, std::string_view parameter) {
  if (node.IsText()) {
    const std::string_view text = node.text;
    if (!node.quoted && text.substr(text.starts_with("...") ? 3 : 0) == fmt::format("${}", parameter))
      return true;
    if (text.find(fmt::format("$({})", parameter)) != std::string::npos) return true;
  }
  return std::ranges::any_of(node.items, [&](const Node& item) { return MentionedIn(item, parameter); });
}

}  // namespace

bool Mentions(const Node& definition, std::string_view parameter) {
  return std::ranges::any_of(definition.items, [&](const Node& item) {
    // A parameter that only another one's default refers to does not count as used.
    return item.key != "params" && MentionedIn(item, parameter);
  });
}

bool NeedsArguments(const Node& definition) {
  const Node* parameters = definition.Find("params");
  return parameters && std::ranges::any_of(parameters->Map(), IsRequired);
}

std::string TemplateFile(std::string_view name) { return fmt::format("templates/{}.yaml", name); }

}  // namespace engine

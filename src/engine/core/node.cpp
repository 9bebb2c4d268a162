/*
 * Turns the text of YAML nodes into typed values and looks up map entries. An accessor that meets
 * the wrong kind of value throws through Node::Fail, and FaultHere supplies the place.
 */
#include "engine/core/node.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string Found(const Node& node) {
  if (node.IsText()) return fmt::format("\"{}\"", node.text);
  return node.IsList() ? "a list" : node.IsMap() ? "a map" : "nothing";
}

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
  node.Fail("{}{}expected {}, found {}", node.key, node.key.empty() ? "" : ": ", expected, Found(node));
}

template <class Number>
Number ReadNumber(const Node& node, std::string_view expected) {
  Number number{};
  const char* const end = node.text.data() + node.text.size();
  const auto [stop, error] = std::from_chars(node.text.data(), end, number);
  // The whole text must be used up, so "12px" fails, as does "1.5" for an int. from_chars accepts
  // "inf" and "nan" for a float, hence the last test.
  if (!node.IsText() || error != std::errc() || stop != end || !std::isfinite(number)) {
    FailExpecting(node, expected);
  }
  return number;
}

}  // namespace

Fault Node::FaultHere(std::string what) const {
  // With both places set, `also` reads "through door.yaml:12, used at hall.yaml:40".
  Fault fault{std::string(file), line, std::move(what)};
  if (through_at != 0) fault.also = fmt::format("through {}:{}", through_in, through_at);
  if (used_at != 0) {
    fault.also += fmt::format("{}used at {}:{}", fault.also.empty() ? "" : ", ", used_in, used_at);
  }
  return fault;
}

std::string Fault::ToString() const {
  if (also.empty()) return fmt::format("{}:{}: {}", file, line, what);
  return fmt::format("{}:{}: {} ({})", file, line, what, also);
}

const std::string& Node::Text() const {
  if (!IsText()) FailExpecting(*this, "a text");
  // An unquoted text that starts with a dollar sign is taken for a template parameter that got no
  // argument; quotes make it ordinary text.
  if (!quoted && text.starts_with('$')) Fail("there is no parameter {}", text);
  return text;
}

bool Node::Bool() const {
  // Quoting is not looked at, so a quoted "true" counts too.
  if (text != "true" && text != "false") FailExpecting(*this, "true or false");
  return text == "true";
}

int Node::Int() const { return ReadNumber<int>(*this, "a whole number"); }

float Node::Float() const { return ReadNumber<float>(*this, "a number"); }

const std::vector<Node>& Node::List() const {
  if (!IsList() && !IsEmpty()) FailExpecting(*this, "a list");
  return items;
}

const std::vector<Node>& Node::Map() const {
  if (!IsMap() && !IsEmpty()) FailExpecting(*this, "a map");
  return items;
}

const Node* Node::Find(std::string_view name) const {
  for (const Node& entry : Map()) {
    // Of two entries with one name, the first is found.
    if (entry.key == name) return &entry;
  }
  return nullptr;
}

const Node& Node::operator[](std::string_view name) const {
  const Node* entry = Find(name);
  // The fault carries the map's line, as there is no entry to point at. An entry that is present
  // but empty passes.
  if (!entry) Fail("\"{}\" is missing", name);
  return *entry;
}

}  // namespace engine

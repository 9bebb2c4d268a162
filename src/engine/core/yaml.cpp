/*
 * Reads one YAML document into a tree of nodes by recursive descent over libyaml's events. One
 * event is held at a time: each Read method starts on the first event of its value and returns on
 * the last, so the caller advances next.
 */
#include <yaml.h>

#include "engine/core/node.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 200;

/// Turns libyaml's stream of events into a tree.
class Parser {
 public:
  Parser(std::string_view text, std::string_view file) : file_(file) {
    yaml_parser_initialize(&parser_);
    // libyaml asserts that the input pointer is not null, and the data of an empty view may be
    // null.
    yaml_parser_set_input_string(
        &parser_, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()), text.size());
  }
  Parser(const Parser&) = delete;
  ~Parser() {
    yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Node Document() {
    Node root{.line = 1, .file = file_};
    // The steps pass the stream start, the document start, the first event of the value, then the
    // document end and the stream end. In an empty text the stream ends at the second step, and
    // the bare root is returned.
    Advance();
    if (Advance() == YAML_STREAM_END_EVENT) return root;
    Advance();
    ReadValue(root, 0);
    Advance();
    if (Advance() != YAML_STREAM_END_EVENT) Fail("a file holds one document");
    return root;
  }

 private:
  yaml_event_type_t Advance() {
    yaml_event_delete(&event_);
    if (!yaml_parser_parse(&parser_, &event_)) {
      throw DataError({std::string(file_), static_cast<int>(parser_.problem_mark.line) + 1,
                       fmt::format("broken YAML: {}", parser_.problem ? parser_.problem : "out of memory")});
    }
    return event_.type;
  }

  int Line() const { return static_cast<int>(event_.start_mark.line) + 1; }
  [[noreturn]] void Fail(std::string what) const {
    throw DataError({std::string(file_), Line(), std::move(what)});
  }

  // The view points into the current event, so it must be copied before the next Advance frees it.
  std::string_view Scalar() const {
    return {reinterpret_cast<const char*>(event_.data.scalar.value), event_.data.scalar.length};
  }

  void ReadValue(Node& node, int depth) {
    node.file = file_;
    // A map entry already has the line of its key; a list item takes that of its value.
    if (node.line == 0) node.line = Line();
    if (depth > kDeepestNesting) Fail("nested too deeply");
    switch (event_.type) {
      case YAML_SCALAR_EVENT:
        return ReadScalar(node);
      case YAML_SEQUENCE_START_EVENT:
        node.kind = Node::Kind::kList;
        while (Advance() != YAML_SEQUENCE_END_EVENT) ReadValue(node.items.emplace_back(), depth + 1);
        return;
      case YAML_MAPPING_START_EVENT:
        return ReadMap(node, depth);
      default:
        Fail("aliases are not read; use a template");
    }
  }

  void ReadScalar(Node& node) const {
    // A quoted "null" stays a text, while a plain one, a ~ or nothing at all leaves the node's
    // kind untouched.
    node.quoted = event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
    if (!node.quoted && (Scalar().empty() || Scalar() == "~" || Scalar() == "null")) return;
    node.kind = Node::Kind::kText;
    node.text = Scalar();
  }

  void ReadMap(Node& node, int depth) {
    node.kind = Node::Kind::kMap;
    while (Advance() != YAML_MAPPING_END_EVENT) {
      if (event_.type != YAML_SCALAR_EVENT) Fail("a key must be a text");
      if (node.Find(Scalar())) Fail(fmt::format("\"{}\" is given twice", Scalar()));
      Node& entry = node.items.emplace_back();
      entry.key = Scalar();
      entry.line = Line();
      Advance();
      ReadValue(entry, depth + 1);
    }
  }

  std::string_view file_;
  yaml_parser_t parser_{};
  yaml_event_t event_{};
};

}  // namespace

Node ParseYaml(std::string_view text, std::string_view file) { return Parser(text, file).Document(); }

}  // namespace engine

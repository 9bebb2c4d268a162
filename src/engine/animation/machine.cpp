/*
 * Turns a YAML map of states into a Machine: named states with their spans, events and ways out,
 * and one list of tracks that they point into by index. MachineReader first lists all the states
 * by name, so that a way may lead to a state further down, and then fills them one at a time. A
 * state's settings are read before its tracks, since a track needs the final span and an entry can
 * replace an inherited line. LoadMachine keeps each result in a shared Library, together with the
 * faults found.
 */
#include "engine/animation/machine.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/scene/check.h"

namespace engine {
namespace {

float ReadSeconds(const Node& node) {
  if (node.Float() < 0) node.Fail("{}: a time cannot be negative", node.key);
  return node.Float();
}

// Good for one machine: ReadStates moves the result out at its end.
class MachineReader {
 public:
  explicit MachineReader(Reader& reader) : reader_(reader) {}

  Machine ReadFile(const Node& file) {
    for (const Node& entry : file.Map()) {
      reader_.Try(entry, [&] {
        if (entry.key == "fade") {
          machine_.fade = ReadSeconds(entry);
        } else if (entry.key == "parts") {
          // The right side is worked out first, so a part may build on one above it: after `arm:
          // body/arm`, `hand: arm/hand` is stored as body/arm/hand.
          for (const Node& part : entry.Map()) parts_[part.key] = Expand(part.Text());
        } else if (entry.key != "states") {
          entry.Fail("an animation has no \"{}\"", entry.key);
        }
      });
    }
    // Only after the loop, so that `parts` may stand below `states` in the file and still be known
    // to the paths.
    return ReadStates(file["states"]);
  }

  Machine ReadStates(const Node& states) {
    if (states.Map().empty()) states.Fail("expected at least one state");
    for (const Node& node : states.items) machine_.states.push_back({.name = node.key, .clip = node.key});
    lines_.resize(states.items.size());
    for (size_t i = 0; i < states.items.size(); ++i) {
      reader_.Try(states.items[i], [&] { ReadState(i, states.items[i]); });
    }
    return std::move(machine_);
  }

 private:
  void ReadState(size_t index, const Node& node) {
    Machine::State& state = machine_.states[index];
    // Find gives the first of two namesakes, so the second fails here. It keeps its place in the
    // list, unfilled, and the indexes of the others stay right.
    if (machine_.Find(node.key) != index) node.Fail("there are two states \"{}\"", node.key);
    if (const Node* like = node.Find("like")) {
      const size_t model = StateNamed(*like);
      // A model further up has its lines complete. Only its span and lines are inherited, not its
      // ways out, events or fade.
      if (model >= index) like->Fail("like: \"{}\" must stand above", like->text);
      state.span = machine_.states[model].span;
      lines_[index] = lines_[model];
    }
    if (const Node* once = node.Find("once")) state.span = {ReadSeconds(*once), false};
    if (const Node* loop = node.Find("loop")) state.span = {ReadSeconds(*loop), true};
    if (state.span.repeats && state.span.seconds == 0) {
      // Cleared before the failure, so that a state like this one does not inherit a loop of no
      // length.
      state.span.repeats = false;
      node.Fail("{}: a loop needs a length", node.key);
    }
    for (const Node& entry : node.Map()) reader_.Try(entry, [&] { ReadEntry(state, lines_[index], entry); });
    for (const Node* line : lines_[index]) reader_.Try(*line, [&] { ReadTrack(state, *line); });
  }

  void ReadEntry(Machine::State& state, std::vector<const Node*>& lines, const Node& entry) {
    const std::string& key = entry.key;
    if (key == "next") {
      if (state.span.repeats) entry.Fail("next: a loop never ends");
      state.next = StateNamed(entry);
    } else if (key == "int") {
      for (const Node& way : entry.Map()) {
        // The number is the key here, not the value. A copy with the key as its text lets Int()
        // read it.
        Node number = way;
        number.text = way.key;
        number.quoted = false;
        state.on_int[number.Int()] = StateNamed(way);
      }
    } else if (key == "on") {
      for (const Node& way : entry.Map()) state.on_trigger[way.key] = StateNamed(way);
    } else if (key == "fade") {
      state.fade = ReadSeconds(entry);
    } else if (key == "keep") {
      state.keeps_pose = entry.Bool();
    } else if (key == "clip") {
      state.clip = entry.Text();
    } else if (key == "events") {
      ReadEvents(state, entry);
    } else if (key != "like" && key != "once" && key != "loop") {
      // A state's own line ousts the inherited one with the same key and goes to the end: x, angle
      // with a new x becomes angle, x. Of `scale` and `scale_x` both stay, and the later counts.
      std::erase_if(lines, [&](const Node* inherited) { return inherited->key == key; });
      lines.push_back(&entry);
    }
  }

  void ReadTrack(Machine::State& state, const Node& line) {
    const auto [path, name] = SplitAtDot(line.key);
    const std::optional<Property> property = PropertyNamed(name);
    if (!property) line.Fail("\"{}\" is neither a property nor a setting of a state", name);
    if (*property == Property::kShown && path.empty())
      line.Fail("shown: only a child can be shown and hidden");
    machine_.tracks.push_back({path, *property, Track(line, *property, state.span), PlaceOf(line)});
    state.tracks.push_back(machine_.tracks.size() - 1);
  }

  void ReadEvents(Machine::State& state, const Node& line) {
    for (const auto& [word, pin] : ReadWords(line)) {
      const float time = pin.value_or(state.span.seconds);
      if (time < 0 || time > state.span.seconds) line.Fail("events: {} lies outside the state", word);
      const auto [path, action] = SplitAtDot(word);
      state.events.push_back({time, path, action, PlaceOf(line)});
    }
    std::ranges::stable_sort(state.events, {}, &Machine::Event::time);
  }

  size_t StateNamed(const Node& name) const {
    const std::optional<size_t> index = machine_.Find(name.Text());
    if (!index) name.Fail("there is no state \"{}\"", name.text);
    return *index;
  }

  /// "arm/hand.angle" is a path and a name; "angle" is a name alone.
  std::pair<std::string, std::string> SplitAtDot(const std::string& text) const {
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) return {"", text};
    return {Expand(text.substr(0, dot)), text.substr(dot + 1)};
  }

  // Replaces the first step alone, and only if it is a part's whole name: with arm as body/arm,
  // arm/hand becomes body/arm/hand, while armour/x stays.
  std::string Expand(const std::string& path) const {
    const std::string first = path.substr(0, path.find('/'));
    const auto part = parts_.find(first);
    return part == parts_.end() ? path : part->second + path.substr(first.size());
  }

  Reader& reader_;
  Machine machine_;
  std::map<std::string, std::string> parts_;
  /// Each state's tracks as they are written: a state that is like it reads them anew, at its own length.
  std::vector<std::vector<const Node*>> lines_;
};

struct Library {
  struct Entry {
    std::shared_ptr<const Machine> machine;
    std::vector<Fault> faults;
  };
  std::map<std::string, Entry> entries;
};

void CheckAnimations(Reader& reader) {
  for (const std::string& name : Shared<Assets>().List("animations/", ".yaml")) LoadMachine(name, reader);
}

}  // namespace

std::string PlaceOf(const Node& node) { return fmt::format("{}:{}", node.file, node.line); }

std::optional<size_t> Machine::Find(std::string_view state) const {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) return std::nullopt;
  return found - states.begin();
}

std::shared_ptr<const Machine> ReadMachine(const Node& states, Reader& reader) {
  return std::make_shared<Machine>(MachineReader(reader).ReadStates(states));
}

std::shared_ptr<const Machine> LoadMachine(const std::string& name, Reader& reader) {
  const std::string file = "animations/" + name + ".yaml";
  if (!Shared<Assets>().Has(file)) throw SceneError("there is no animation \"{}\"", name);
  // A file is read at its first request only; a reading that failed as a whole stays too, as a
  // null machine with its faults. A missing file has thrown before this and leaves no entry.
  const auto [place, is_new] = Shared<Library>().entries.try_emplace(name);
  Library::Entry& entry = place->second;
  if (is_new) {
    Reader own{entry.faults};
    own.Try(Node{.line = 1, .file = file}, [&] {
      entry.machine = std::make_shared<Machine>(MachineReader(own).ReadFile(Shared<Assets>().Document(file)));
    });
  }
  // Later callers get the faults as well, not just the one that caused the reading.
  reader.faults.insert(reader.faults.end(), entry.faults.begin(), entry.faults.end());
  return entry.machine;
}

ASSET_CHECK(CheckAnimations);

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/core/reader.h"

namespace engine {

/// "file:line"
std::string PlaceOf(const Node& node);

/// A track, and what it moves.
struct AimedTrack {
  /// From the animated object; empty for that object itself.
  std::string path;
  Property property;
  Track track;
  /// Where it is written, for messages.
  std::string place;
};

/// The states of an animator and the ways between them, as read from a file or a scene.
struct Machine {
  struct Event {
    float time;
    std::string path;
    std::string action;
    std::string place;
  };

  struct State {
    std::string name;
    std::string clip;
    Span span;
    std::optional<float> fade;
    bool keeps_pose = false;
    /// Indexes into the machine's tracks. Of two for one property, the later counts.
    std::vector<size_t> tracks;
    /// In order of time.
    std::vector<Event> events;
    /// The ways out, as indexes into the machine's states.
    std::optional<size_t> next;
    std::map<int, size_t> on_int;
    std::map<std::string, size_t, std::less<>> on_trigger;
  };

  std::vector<State> states;
  std::vector<AimedTrack> tracks;
  float fade = 0;

  std::optional<size_t> Find(std::string_view state) const;
};

/// Reads a map of states. What is faulty is noted in the reader and left out.
std::shared_ptr<const Machine> ReadMachine(const Node& states, Reader& reader);

/// The machine of animations/NAME.yaml, which is read once.
std::shared_ptr<const Machine> LoadMachine(const std::string& name, Reader& reader);

}  // namespace engine

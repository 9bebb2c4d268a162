#pragma once

#include <map>

#include "support/engine/stage.h"

namespace engine {

/// What the probes of a test have been through, and what they do when they get there.
struct Trace {
  std::vector<std::string> events;
  std::map<std::string, std::function<void()>> reactions;

  static std::vector<std::string> Take() { return std::exchange(Shared<Trace>().events, {}); }
  static void On(const std::string& event, std::function<void()> react) {
    Shared<Trace>().reactions[event] = std::move(react);
  }
};

/// Notes each of its hooks as "object.hook".
struct Probe : Component {
  int number = 0;
  Link link;
  Ref<Probe> partner;
  std::vector<Link> links;
  /// Where the part that it finds for itself lies, if it has one.
  std::string part_at;
  FIELDS(number, link, partner, links, part_at)
  Link part;
  ACTIONS(&Probe::Ring, &Probe::Tick)

  void Note(std::string_view what) {
    const std::string event = fmt::format("{}.{}", Self().Name(), what);
    Trace& trace = Shared<Trace>();
    trace.events.push_back(event);
    if (trace.reactions.contains(event)) trace.reactions[event]();
  }

  void FindParts() override {
    if (!part_at.empty()) part = Self().Child(part_at);
  }
  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDeactivate() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }

  void Ring() { Note("ring"); }

  Routine Tick() {
    for (;; ++number) co_await Seconds(0.02f);
  }
};

}  // namespace engine

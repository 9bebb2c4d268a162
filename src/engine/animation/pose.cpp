/*
 * Writes the tracks of a machine's states onto objects, through lanes: one for each object and
 * property, shared by the tracks that move it. Bind must come first and builds the lanes; Follow
 * then picks the tracks of a state, and Apply poses the objects for a moment of it. Because a lane
 * outlives a change of state, its last value is where the next fade starts.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

Object* FindPart(Object& root, std::string_view path) {
  // Level by level, so that the nearest of two namesakes counts.
  std::vector<Object*> queue{&root};
  // By index, as the queue grows within the loop, which would invalidate iterators.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (Object* found = queue[i]->TryChild(path)) return found;
    for (Object& child : queue[i]->Children()) queue.push_back(&child);
  }
  return nullptr;
}

std::vector<std::string> Pose::Bind(Object& root, std::shared_ptr<const Machine> machine) {
  machine_ = std::move(machine);
  wires_.resize(machine_->tracks.size());
  std::vector<std::string> faults;
  for (size_t i = 0; i < wires_.size(); ++i) {
    try {
      Wire(root, i);
    } catch (const SceneError& error) {
      std::string fault = fmt::format("{} ({})", error.what(), machine_->tracks[i].place);
      // States that share a line through `like` would otherwise report it once each.
      if (std::ranges::count(faults, fault) == 0) faults.push_back(std::move(fault));
    }
  }
  return faults;
}

void Pose::Wire(Object& root, size_t track) {
  const AimedTrack& aimed = machine_->tracks[track];
  Object* object = FindPart(root, aimed.path);
  if (!object) throw SceneError("\"{}\" leads nowhere", aimed.path);
  const auto wire = [&](Property property) {
    const size_t lane =
        std::ranges::find_if(lanes_, [&](const Lane& l) { return l.channel.Is(*object, property); }) -
        lanes_.begin();
    if (lane == lanes_.size()) lanes_.push_back({Channel(*object, property)});
    // Ahead of the push, so that a throw here leaves the track without this lane.
    for (const std::string& sprite : aimed.track.Sprites()) lanes_[lane].channel.CheckSprite(sprite);
    wires_[track].push_back(lane);
  };
  if (aimed.property != Property::kScale) return wire(aimed.property);
  wire(Property::kScaleX);
  wire(Property::kScaleY);
}

void Pose::Follow(const Machine::State& state) {
  keeps_ = state.keeps_pose;
  for (Lane& lane : lanes_) {
    lane.track = nullptr;
    // The value as last worked out, even in the middle of a fade, so that an interrupted fade goes
    // on without a jump.
    lane.faded_from = lane.value;
    lane.fresh = true;
  }
  for (const size_t track : state.tracks) {
    for (const size_t lane : wires_[track]) lanes_[lane].track = &machine_->tracks[track].track;
  }
}

void Pose::Apply(double seconds, float blend) {
  for (Lane& lane : lanes_) {
    // A lane that the state does not move goes back to rest, unless the state keeps the pose.
    const bool returning = lane.channel.IsTaken() && !keeps_;
    if ((lane.track || returning) && lane.channel.Exists()) Apply(lane, seconds, blend);
  }
}

void Pose::Apply(Lane& lane, double seconds, float blend) {
  Channel& channel = lane.channel;
  const Property property = channel.Animates();
  // At full blend, or with nothing to fade between, the lane is given back at once.
  if (!lane.track && (blend >= 1 || Steps(property))) return channel.Release();
  if (!channel.IsTaken()) {
    channel.Take();
    lane.faded_from = channel.Neutral();
  }
  const Vec3 target = lane.track ? lane.track->At(seconds) : channel.Neutral();
  // True once per state, because the turn below must be chosen only once: from 350 to 10 it moves
  // the start to -10, and the fade covers 20 degrees.
  const bool fresh = std::exchange(lane.fresh, false);
  if (!Steps(property)) {
    // After a somersault, the short way back.
    if (fresh && property == Property::kAngle)
      lane.faded_from += 360 * std::round((target - lane.faded_from).x / 360);
    lane.value = glm::mix(lane.faded_from, target, blend);
    return channel.Write(lane.value);
  }
  // Only at its keys, so that a child which has hidden itself since stays hidden.
  if (std::exchange(lane.value, target) == target && !fresh) return;
  if (property == Property::kShown) return channel.Write(target);
  // There is a track, as a stepping lane without one was released above. An index means something
  // only within its own track, which is why a fresh lane writes even an equal one.
  channel.WriteSprite(lane.track->Sprites()[static_cast<size_t>(target.x)]);
}

void Pose::Release() {
  for (Lane& lane : lanes_) {
    lane.track = nullptr;
    lane.channel.Release();
  }
}

void Pose::Relink(const CopyMap& map) {
  for (Lane& lane : lanes_) lane.channel.Relink(map);
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/machine.h"

namespace engine {

/// The object that a path of an animation leads to, or null. Its first step may name any descendant.
Object* FindPart(Object& root, std::string_view path);

/// Joins the tracks of a machine to the objects that they move, and fades from one state's to another's.
class Pose {
 public:
  /// Leaves out the tracks that lead nowhere, and says what is wrong with each.
  std::vector<std::string> Bind(Object& root, std::shared_ptr<const Machine> machine);
  bool IsBound() const { return machine_ != nullptr; }
  const Machine& BoundMachine() const { return *machine_; }

  /// From now on follows the tracks of that state, starting from the pose as it is.
  void Follow(const Machine::State& state);
  /// Poses the objects for a moment of that state. `blend` goes from 0, the earlier pose, to 1.
  void Apply(double seconds, float blend);
  /// Puts everything back to rest.
  void Release();

  void Relink(const CopyMap& map);

 private:
  struct Lane {
    Channel channel;
    const Track* track = nullptr;
    Vec3 value{0};
    Vec3 faded_from{0};
    /// Not yet written in this state.
    bool fresh = true;
  };

  void Wire(Object& root, size_t track);
  void Apply(Lane& lane, double seconds, float blend);

  std::shared_ptr<const Machine> machine_;
  std::vector<Lane> lanes_;
  /// For each track of the machine, its lanes: none if it is faulty, and two for `scale`.
  std::vector<std::vector<size_t>> wires_;
  bool keeps_ = false;
};

/// A pose is a field only so that a copy made in mid-stride knows how its limbs stand at rest.
template <>
struct FieldCodec<Pose> {
  static std::string Name() { return "(for copies)"; }
  static void Read(Pose&, const Node& node, Reader&) { node.Fail("{}: cannot be set", node.key); }
  static void Relink(Pose& pose, const CopyMap& map) { pose.Relink(map); }
};

}  // namespace engine

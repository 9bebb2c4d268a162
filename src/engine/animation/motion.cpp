/*
 * Lets a component's fields, each one a track, move its own object without a file of states.
 * Definition packs the fields that are set into a machine with a single state. OnActivate follows
 * that state from second 0, and Advance poses it at full blend, as there is no other state to fade
 * from.
 */
#include "engine/animation/animated.h"

namespace engine {

/// A track as a field.
template <Property kProperty>
struct TrackField {
  std::optional<AimedTrack> aimed;
};

template <Property kProperty>
struct FieldCodec<TrackField<kProperty>> {
  static std::string Name() { return "track"; }
  static void Read(TrackField<kProperty>& field, const Node& node, Reader&) {
    // The span is empty, so a line that moves must say `every`; a single value needs no length.
    field.aimed = {"", kProperty, Track(node, kProperty, {}), PlaceOf(node)};
  }
};

/// Sways, bobs, spins or flickers its own object for as long as that is shown.
class Motion : public Animated {
 public:
  TrackField<Property::kX> x;
  TrackField<Property::kY> y;
  TrackField<Property::kZ> z;
  TrackField<Property::kAngle> angle;
  TrackField<Property::kScale> scale;
  TrackField<Property::kScaleX> scale_x;
  TrackField<Property::kScaleY> scale_y;
  TrackField<Property::kAlpha> alpha;
  TrackField<Property::kColor> color;
  TrackField<Property::kSprite> sprite;
  FIELDS(x, y, z, angle, scale, scale_x, scale_y, alpha, color, sprite, pose)

  void OnActivate() override {
    Animated::OnActivate();
    seconds_ = 0;
    // After the base's OnActivate, as BoundMachine() needs a bound pose.
    pose.Follow(pose.BoundMachine().states.front());
  }

 private:
  std::shared_ptr<const Machine> Definition() const override {
    auto machine = std::make_shared<Machine>();
    Machine::State& state = machine->states.emplace_back();
    // `scale` stands ahead of scale_x and scale_y, so where both are set, the single axis counts.
    for (const auto* aimed : {&x.aimed, &y.aimed, &z.aimed, &angle.aimed, &scale.aimed, &scale_x.aimed,
                              &scale_y.aimed, &alpha.aimed, &color.aimed, &sprite.aimed}) {
      if (!*aimed) continue;
      state.tracks.push_back(machine->tracks.size());
      machine->tracks.push_back(**aimed);
    }
    return machine;
  }

  void Advance(float seconds) override {
    seconds_ += seconds;
    pose.Apply(seconds_, 1);
  }

  double seconds_ = 0;
};

COMPONENTS(Motion)

}  // namespace engine

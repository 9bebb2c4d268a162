// The ice-cream parlour: it opens once four things are set right, and then five tasters must be pleased.

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "game/puzzles/puzzle.h"
#include "game/state/named_cells.h"

namespace puzzles {
namespace {

/// The clip of a taster who has what he wants.
constexpr std::string_view kPleasedClip = "1_2";

/// Shows its object, for as long as the parlour is ready but has not opened.
struct s23_load : Component {
  Link _object;
  FIELDS(_object)

  void OnActivate() override {
    if (GameManager::_instance()) Start(&s23_load::_IE);
  }

  Routine _IE() {
    while (true) {
      const auto& scene = Game()._save_scene;
      if (std::ranges::all_of(
              std::array{cell::kScoopOnHook, cell::kFreezerOn, cell::kChurnWound, cell::kSignOpen},
              [&](int cell) { return scene[cell] == 1; }) &&
          scene[cell::kParlourOpen] == 0)
        _object->Show();
      co_await Seconds(0.5f);
    }
  }
};

/// Shows its object once all five tasters look pleased, unless they have been before.
struct s23_taste : Component {
  Link _showObject;
  std::array<Ref<Animator>, 5> _taste;
  FIELDS(_showObject, _taste)

  void OnFirstFrame() override { Start(&s23_taste::_IE); }

  Routine _IE() {
    while (true) {
      co_await Seconds(0.2f);
      if (!GameManager::_instance() || Game()._save_scene[cell::kTastersPleased] != 0) continue;
      if (std::ranges::all_of(_taste,
                              [](const Ref<Animator>& taster) { return taster->Clip() == kPleasedClip; }))
        _showObject->Show();
    }
  }
};

COMPONENTS(s23_load, s23_taste)

}  // namespace
}  // namespace puzzles

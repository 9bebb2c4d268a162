#pragma once

#include "engine/core/core.h"

namespace state {

using namespace engine;

/// Sets the sorting order of every sprite at and below an object.
void SetOrder(Object& object, int order);

/// Sorts sprites by height on the screen: what stands lower is drawn in front.
struct autoLayer : Component {
  Link _object;
  float _updateTime = 0;
  bool _canLayer = true;
  int _layer = 0;
  FIELDS(_object, _updateTime, _canLayer, _layer)

  void OnActivate() override;

 private:
  void SortBy(const Object& reference);
  Routine _IE();
};

}  // namespace state

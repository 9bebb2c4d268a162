#include <algorithm>

#include "compliance/system/system.h"
#include "compliance/tween/tweens.h"
#include "engine/core/commands.h"
#include "engine/core/screen.h"
#include "engine/text/label.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"

namespace compliance {

/// Gives the label on its object the publisher's font.
struct AntiText : Component {
  void OnFirstFrame() override { UpdateFont(); }

  void UpdateFont() {
    const AntiSetting& setting = AntiSetting::Get();
    if (auto* label = Self().TryGet<Label>()) {
      label->font = (label->rich ? setting.fontAssetUI : setting.textFont).value_or(label->font);
    }
  }
};

/// Anchors its Rect one way on a wide screen and another on a tall one.
struct AntiUIAutoFix : Component {
  struct AnchorData {
    Vec2 anchorMin{0}, anchorMax{0};
    FIELDS(anchorMin, anchorMax)
  };

  AnchorData horizontalData, verticalData;
  bool isHorizontal = true;
  FIELDS(horizontalData, verticalData, isHorizontal)

  void OnFirstFrame() override { UpdateSize(); }

  void UpdateSize() {
    if (Env().playing) isHorizontal = Kit().IsLandscape();
    const AnchorData& data = isHorizontal ? horizontalData : verticalData;
    Self().Get<Rect>().anchor = Anchors{data.anchorMin, data.anchorMax};
  }
};

/// A panel on an overlay canvas that can be dragged about, and slides back if it is left off the screen.
struct AntiDragContent : Component, DragListener {
  Vec2 _offset{0};

  // A slide back that is still under way would take the panel from the pointer that holds it again.
  void OnDragBegin(const PointerEvent& pointer) override {
    if (auto* slide = Self().TryGet<AntiTweenPosition>()) slide->Stop();
    _offset = Vec2(Self().Position()) - pointer.position;
  }
  void OnDrag(const PointerEvent& pointer) override {
    Self().SetPosition(Vec3(pointer.position + _offset, 0));
  }

  void OnDragEnd(const PointerEvent&) override {
    const Vec2 half = Self().Get<Rect>().Extent() * Vec2(Self().Scale()) * 0.5f;
    const Vec3 place = Self().Position();
    const Vec2 inside = glm::max(half, glm::min(Vec2(place), Vec2(Shared<Screen>().size) - half));
    AntiTweenPosition::Begin(Self(), 0.2f, Vec3(inside, place.z), true);
  }
};

DEVELOPER_COMMAND("UpdateSize",
                  [] { std::ranges::for_each(FindAll<AntiUIAutoFix>(), &AntiUIAutoFix::UpdateSize); });
COMPONENTS(AntiText, AntiUIAutoFix, AntiDragContent)

}  // namespace compliance

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "framework/base/framework.h"

namespace framework {

/// The splash: the health notice on Chinese systems, then the logos, each revealed by fading the cover that
/// lies over them all. It ends in scene "0".
struct Health : Component {
  static constexpr float kNoticeSeconds = 6;
  static constexpr float kLogoSeconds = 3;

  float animDur = 2;
  Ref<Label> healthyNotice;
  /// The cover.
  Ref<Image> bg;
  /// The publisher's logo.
  Link tessel;
  Link secondLogo;
  /// Not shown.
  Link thirdLogo;
  Link fourthLogo;
  /// Comes ahead of the others, if there is one.
  Link storeLogo;
  Link plateNumber;
  /// Of the fades, in alpha a second.
  float speed = 1;
  FIELDS(animDur, healthyNotice, bg, tessel, secondLogo, thirdLogo, fourthLogo, storeLogo, plateNumber, speed)

  void OnFirstFrame() override { Start(&Health::Boot); }

  Routine Boot() {
    co_await Seconds(1);
    if (Env().language == SystemLanguage::kChinese || Env().language == SystemLanguage::kChineseSimplified) {
      plateNumber->Show();
      co_await Reveal(healthyNotice->Self(), kNoticeSeconds);
    }
    plateNumber->Hide();
    if (storeLogo) co_await Reveal(*storeLogo, kLogoSeconds);
    co_await Reveal(*tessel, kLogoSeconds);
    co_await Reveal(*secondLogo, kLogoSeconds);
    Shared<Scenes>().Load("0");
  }

  Routine Reveal(Object& object, float hold) {
    const Link target = object;
    co_await NextFrame();
    target->Show();
    co_await FadeCover(0);
    co_await Seconds(hold);
    co_await FadeCover(1);
    co_await NextFrame();
    target->Hide();
  }

  Routine FadeCover(float alpha) {
    while (true) {
      const float step = speed * Time().delta;
      bg->color.a = glm::clamp(alpha, bg->color.a - step, bg->color.a + step);
      if (bg->color.a == alpha) co_return;
      co_await NextFrame();
    }
  }
};

COMPONENTS(Health)

}  // namespace framework

/*
 * Turns the showing and hiding of a component's own object into the showing and hiding of others,
 * so that scene data can chain them. The immediate switches bind an action to activation or
 * deactivation through the two templates. The delayed ones share one coroutine, which waits, calls
 * the virtual Act and then hides its own object if asked to. Except for the parent in the
 * hide-all-children switches and the links of the delayed shows, links are followed without a test
 * and must be set.
 */
#include "game/stagecraft/stagecraft.h"

namespace stagecraft {
namespace {

using Links = std::vector<Link>;

void Show(const Link& object) { object->Show(); }
void Hide(const Link& object) { object->Hide(); }

void ShowAll(const Links& objects) {
  for (const Link& object : objects) object->Show();
}

void HideAll(const Links& objects) {
  for (const Link& object : objects) object->Hide();
}

// An empty link is logged and passed over, so waitingShows still goes on to the objects after it.
void ShowOrComplain(const Link& object) { object ? object->Show() : log::Info("没有挂载对象"); }

/// Does something to `_object` when its own object is shown.
template <class Target, void (*kAct)(const Target&)>
struct WhenShown : Component {
  Target _object;
  FIELDS(_object)

  void OnActivate() override { kAct(_object); }
};

/// Does something to `_object` when its own object is hidden.
template <class Target, void (*kAct)(const Target&)>
struct WhenHidden : Component {
  Target _object;
  FIELDS(_object)

  void OnDeactivate() override { kAct(_object); }
};

struct en_show : WhenShown<Link, Show> {};
struct en_shows : WhenShown<Links, ShowAll> {};
struct en_hide : WhenShown<Link, Hide> {};
struct en_hides : WhenShown<Links, HideAll> {};
struct dis_show : WhenHidden<Link, Show> {};
struct dis_shows : WhenHidden<Links, ShowAll> {};
// Takes a list despite its singular name, unlike en_hide and dis_show.
struct dis_hide : WhenHidden<Links, HideAll> {};

struct en_hideAllChild : Component {
  // When left out, the component's own object is the parent whose children are hidden.
  Link _object;
  FIELDS(_object)

  void OnActivate() override { HideChildren(_object.Or(Self())); }
};

struct dis_hideAllChild : Component {
  Link _object;
  FIELDS(_object)

  void OnDeactivate() override { HideChildren(_object.Or(Self())); }
};

/// Acts once, some time after it is shown, and may then hide itself so that it can be shown again.
struct Delayed : Component {
  float _waitingTime = 0;
  bool _hideSelf = false;

  virtual void Act() {}
  void OnActivate() override { Start(&Delayed::_IE); }

  Routine _IE() {
    co_await Seconds(_waitingTime);
    Act();
    if (_hideSelf) Self().Hide();
  }
};

struct waitingShow : Delayed {
  Link _object;
  // Delayed has no FIELDS of its own, so each derived type lists the inherited members that scene
  // data may set.
  FIELDS(_waitingTime, _object, _hideSelf)

  void Act() override { ShowOrComplain(_object); }
};

struct waitingShows : Delayed {
  Links _object;
  FIELDS(_waitingTime, _object, _hideSelf)

  void Act() override {
    for (const Link& object : _object) ShowOrComplain(object);
  }
};

struct waitingHide : Delayed {
  Link _object;
  FIELDS(_waitingTime, _object, _hideSelf)

  void Act() override { Hide(_object); }
};

struct waitingHides : Delayed {
  Links _enHide;
  FIELDS(_waitingTime, _enHide, _hideSelf)

  void Act() override { HideAll(_enHide); }
};

struct waitingHideSelf : Delayed {
  // Act stays empty here. _hideSelf is not among the FIELDS and so stays true, while 0.1 s is only
  // the default wait.
  waitingHideSelf() {
    _waitingTime = 0.1f;
    _hideSelf = true;
  }
  FIELDS(_waitingTime)
};

/// Carries data only.
struct showHide : Component {
  float _waitingTime = 0;
  Link _enShow, _enHide;
  bool _hideSelf = false;
  Link _disShow, _disHide;
  FIELDS(_waitingTime, _enShow, _enHide, _hideSelf, _disShow, _disHide)
};

/// Two actions for animation events.
struct useInAnimation : Component {
  Link _object1;
  FIELDS(_object1)
  ACTIONS(&useInAnimation::_hideSelf, &useInAnimation::_showObject1)

  void _hideSelf() { Self().Hide(); }
  void _showObject1() { _object1->Show(); }
};

COMPONENTS(en_show, en_shows, en_hide, en_hides, en_hideAllChild, dis_show, dis_shows, dis_hide,
           dis_hideAllChild, waitingShow, waitingShows, waitingHide, waitingHides, waitingHideSelf, showHide,
           useInAnimation)

}  // namespace
}  // namespace stagecraft

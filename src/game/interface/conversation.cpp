#include <algorithm>
#include <deque>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/builder.h"
#include "engine/scene/check.h"
#include "game/interface/lines.h"
#include "game/interface/speech_bubble.h"

namespace interface {
namespace {

/// Written "101" for the boy, or "stubbs 602" with the name of the object that speaks.
struct Line {
  explicit Line(const std::string& written) {
    const size_t space = written.find(' ');
    if (space != std::string::npos) speaker = written.substr(0, space);
    id = written.substr(space + 1);
  }

  std::string speaker, id;
};

/// The nearest object of that name, looking ever further out.
Object& Named(Object& from, const std::string& name) {
  Object* found = nullptr;
  for (Object* around = &from; around && !found; around = around->TryParent()) {
    around->Walk([&](Object& each) {
      if (!found && each.Name() == name) found = &each;
    });
  }
  if (!found) throw SceneError("there is no \"{}\" to speak", name);
  return *found;
}

/// The scene's one bubble, which goes from speaker to speaker.
struct Conversation : Component {
  struct Turn {
    Link speaker;
    std::string id;
  };

  Ref<showChat> bubble;
  FIELDS(bubble)

  /// The player's own act cuts the line in hand short. Otherwise the new conversation waits for that line
  /// to be read, and takes the place of what was left of the last one.
  void Begin(std::vector<Turn> turns) {
    turns_.assign(turns.begin(), turns.end());
    if (speaking_ && bubble->Self().IsShown() && !pressed_ && !PressedNow()) return;
    Stop(&Conversation::Speak);
    Start(&Conversation::Speak);
  }

  void OnFrame() override {
    FollowSpeaker();
    if (PressedNow()) pressed_ = true;
  }

  /// Whether some line of the latest conversation is still to be read.
  bool Speaking() const { return speaking_; }

 private:
  Routine Speak() {
    speaking_ = true;
    while (!turns_.empty()) {
      const Turn turn = turns_.front();
      turns_.pop_front();
      speaker_ = turn.speaker;
      bubble->Self().Hide();
      bubble->_num = turn.id;
      FollowSpeaker();
      bubble->Self().Show();
      MoveLips();
      pressed_ = false;
      while (bubble->Self().IsShown()) co_await NextFrame();
    }
    speaking_ = false;
  }

  /// A key, a button or a pointer that went down in this frame.
  static bool PressedNow() {
    const Input& input = Shared<Input>();
    return input.AnyWentDown() || std::ranges::any_of(input.Pointers(), &Pointer::went_down);
  }

  /// Only those who have nothing else to do.
  void MoveLips() const {
    Animator* animator = speaker_->TryGet<Animator>();
    const bool at_ease = animator && (animator->State() == "idle" || animator->State() == "perch");
    if (at_ease) animator->Trigger("talk");
  }

  void FollowSpeaker() const {
    if (!speaker_) return;
    const Object* mouth = speaker_->TryChild("other/chatPosition");
    if (!mouth) mouth = speaker_->TryChild("chatPosition");
    constexpr Vec2 kLowest(-7.3f, -4.5f), kHighest(7.3f, 3.4f);
    bubble->Self().MoveTo(glm::clamp(Vec2((mouth ? *mouth : *speaker_).Position()), kLowest, kHighest));
  }

  /// What is still to be said.
  std::deque<Turn> turns_;
  Link speaker_;
  bool speaking_ = false;
  /// Whether the player has pressed anything since the line in hand began.
  bool pressed_ = false;
};

/// Shows `then` once the scene's conversation has been read to its end, and hides itself, so that what
/// follows never covers the last lines.
struct AfterLines : Component {
  std::vector<Link> then;
  FIELDS(then)

  void OnActivate() override { Start(&AfterLines::Wait); }

  Routine Wait() {
    // Lines that begin in the same moment are under way by the next frame.
    co_await NextFrame();
    const Conversation& conversation = Find("conversation").Get<Conversation>();
    while (conversation.Speaking()) co_await NextFrame();
    for (const Link& object : then) object->Show();
    Self().Hide();
  }
};

/// Whether the object belongs to what is kept from scene to scene.
bool OutlivesScenes(const Object& object) {
  for (const Object* at = &object; at; at = at->TryParent()) {
    for (const Component& component : at->Components()) {
      if (component.Type().name == "dontDestroyOnLoad") return true;
    }
  }
  return false;
}

/// Has some lines spoken, one after another, while the game goes on.
struct Say : Component {
  std::vector<std::string> lines;
  FIELDS(lines)

  void Check() const override {
    for (const std::string& written : lines) {
      const Line line(written);
      CheckTextId(kChatTable, line.id);
      if (!line.speaker.empty() && line.speaker != "dog") Named(Self(), line.speaker);
    }
    // The root's lines are said in whichever scene is being played; every play scene has its conversation.
    if (!OutlivesScenes(Self())) CheckNamedInTree(Self(), "conversation");
  }

  void OnActivate() override {
    if (!GameManager::_instance()) return;
    std::vector<Conversation::Turn> turns;
    for (const std::string& written : lines) {
      const Line line(written);
      turns.push_back({Speaker(line.speaker), line.id});
    }
    Find("conversation").Get<Conversation>().Begin(std::move(turns));
  }

  Link Speaker(const std::string& name) const {
    if (name.empty()) return Game()._boy;
    return name == "dog" ? Game()._dog : Link(Named(Self(), name));
  }
};

/// Sends pictures flying from its own position into the bag.
struct ItemFlight : Component {
  std::vector<int> items;
  /// A further picture, for an item that only the running game knows.
  Ref<SpriteRenderer> picture;
  FIELDS(items, picture)

  void OnActivate() override {
    Vec2 from = Self().Position();
    for (const int item : items) {
      Launch(Sprite::Named(fmt::format("UI/itemsIcon/{}", item)), from);
      from += Vec2(-1, 0.4f);
    }
    if (picture) Launch(picture->sprite, from);
  }

  static void Launch(const Sprite& sprite, Vec2 from) {
    Object& flight = Instantiate("flyingItem");
    flight.MoveTo(from);
    flight.Child("picture").Get<SpriteRenderer>().sprite = sprite;
  }
};

COMPONENTS(Conversation, Say, AfterLines, ItemFlight)
TEMPLATE_PARTS("flyingItem", "picture");

}  // namespace

bool LinesBeingRead() {
  const Object* conversation = TryFind("conversation");
  return conversation && conversation->Get<Conversation>().Speaking();
}
}  // namespace interface

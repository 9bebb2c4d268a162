#include "game/stagecraft/sound.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/builder.h"

namespace stagecraft {
namespace {

constexpr float kFadeStep = 0.1f;

void SetVolume(AudioSource& source, float volume) { source.volume = std::clamp(volume, 0.f, 1.f); }

float Setting(int cell) { return static_cast<float>(Game()._save_game[cell]) * 0.01f; }

/// Takes over the volume of the source on its object.
struct VolumeManager : Component {
  /// As it was authored, and as it was last applied.
  float _originalVolume = 0;
  float _volume = 0;

 protected:
  /// False while there is no game whose settings could be followed.
  bool TakeOver() {
    if (!GameManager::_instance()) return false;
    if (!std::exchange(taken_over_, true)) _originalVolume = Source().volume;
    return true;
  }

  AudioSource& Source() const { return Self().Get<AudioSource>(); }
  void Apply(float share) { SetVolume(Source(), _volume = _originalVolume * share); }

 private:
  bool taken_over_ = false;
};

/// An effect, which may fade with its distance from the character under control.
struct soundManager : VolumeManager {
  bool _3DSound = false;
  bool _updateSound = false;
  float _range = 10;
  FIELDS(_3DSound, _updateSound, _range, _originalVolume, _volume)

  static float SoundValue() { return Setting(flag::kSoundVolume); }

  void OnActivate() override {
    if (!TakeOver()) return;
    Apply(SoundValue());
    if (_3DSound) _changeVoice();
    if (_updateSound) Start(&soundManager::_IEupdateSound);
  }

  void _changeVoice() {
    const Vec3 offset = Self().Position() - Game()._player->Position();
    Apply(SoundValue() * (1 - glm::length(offset) / _range));
    Source().pan = std::clamp(offset.x / 5, -0.9f, 0.9f);
  }

  Routine _IEupdateSound() {
    while (Game()._player) {
      _changeVoice();
      co_await Seconds(0.1f);
    }
  }
};

/// A music track.
struct bgmManager : VolumeManager {
  FIELDS(_originalVolume, _volume)

  void OnActivate() override {
    if (TakeOver()) Start(&bgmManager::_IEupdateSound);
  }

  Routine _IEupdateSound() {
    while (true) {
      Apply(Setting(flag::kMusicVolume));
      co_await Seconds(1);
    }
  }
};

/// The music tracks that the root's file gives its game manager, for the check of a scene that names one:
/// that file is built once, to be read.
struct RootTracks {
  std::vector<std::string> names;

  RootTracks() {
    const Built root = BuildScene("0");
    for (const Object& top : root.root->Children()) {
      if (!top.TryGet<GameManager>()) continue;
      for (const Object& track : top.Children()) names.push_back(track.Name());
    }
  }
};

/// Changes the music to one of the game manager's children. A track that is playing goes on. With no name the
/// music stops, for a scene that brings its own.
struct playBgm : Component {
  std::string _bgmName;
  FIELDS(_bgmName)

  void Check() const override {
    const std::vector<std::string>& tracks = Shared<RootTracks>().names;
    if (!_bgmName.empty() && std::ranges::count(tracks, _bgmName) == 0)
      throw SceneError("the root's game manager has no music \"{}\"", _bgmName);
  }

  void OnActivate() override {
    if (GameManager::_instance()) Start(&playBgm::_IE);
  }

  Routine _IE() {
    for (const Object& track : Game().Self().Children()) {
      if (track.Name() != _bgmName) track.Get<AudioSource>().Stop();
    }
    if (_bgmName.empty()) co_return;
    co_await Seconds(1);
    AudioSource& source = Game().Self().Child(_bgmName).Get<AudioSource>();
    if (!source.IsPlaying()) source.Play();
  }
};

/// Changes the volume of a source by `_speed` every 0.1 s.
struct SoundFade : Component {
  Link _object;
  float _speed = 0.1f;

 protected:
  AudioSource& Source() const { return _object.Or(Self()).Get<AudioSource>(); }

  Routine FadeOut() const {
    while (Source().volume > 0) {
      SetVolume(Source(), Source().volume - _speed);
      co_await Seconds(kFadeStep);
    }
  }
};

/// Starts a source and fades it in.
struct soundShow : SoundFade {
  float _maxVolume = 1;
  FIELDS(_object, _speed, _maxVolume)

  void OnActivate() override { Start(&soundShow::_IE); }

  Routine _IE() {
    co_await Seconds(kFadeStep);
    Source().Play();
    for (float volume = 0; volume < _maxVolume; volume += _speed) {
      SetVolume(Source(), volume);
      co_await Seconds(kFadeStep);
    }
    SetVolume(Source(), _maxVolume);
  }
};

struct soundHide : SoundFade {
  bool _hideSelf = false;
  FIELDS(_object, _speed, _hideSelf)

  void OnActivate() override { Start(&soundHide::_IE); }

  Routine _IE() {
    co_await Seconds(kFadeStep);
    co_await FadeOut();
    if (_hideSelf) Self().Hide();
  }
};

/// Fades a source out after a delay, if it could be heard to begin with.
struct waitingCloseSound : SoundFade {
  float _waitingTime = 0;
  float _volume = 0;
  FIELDS(_object, _waitingTime, _speed, _volume)

  void OnActivate() override {
    _volume = Source().volume;
    Start(&waitingCloseSound::_IE);
  }

  Routine _IE() {
    co_await Seconds(_waitingTime);
    if (_volume > 0) co_await FadeOut();
  }
};

/// A marker, with no behaviour.
struct autoSound : Component {};

COMPONENTS(soundManager, bgmManager, playBgm, soundShow, soundHide, waitingCloseSound, autoSound)

}  // namespace

void ManageSoundsOf(Object& object) {
  object.Walk([](Object& each) {
    if (each.TryGet<AudioSource>() && !each.TryGet<VolumeManager>()) each.Add<soundManager>();
  });
}

void PlaySound(const Object& object) {
  // A source that is played by code may have been shown long before the player moved the slider.
  if (auto* manager = object.TryGet<soundManager>(); manager && !manager->_updateSound) manager->OnActivate();
  object.Get<AudioSource>().Play();
}

}  // namespace stagecraft

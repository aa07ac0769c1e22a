// Sound effects and music, by file name.
#pragma once

#include "engine/Assets.h"

namespace engine {

class Audio {
 public:
  Audio(SoundDevice& device, Assets& assets) : device_(device), assets_(assets) {}

  // Ids are never 0 and never reused. The empty name is silent.
  SoundId play(std::string_view file, bool loop = false);
  // Loops an effect for so many seconds of its samples, which end there even if the game's frames come late.
  SoundId loopFor(std::string_view file, float seconds);
  // Does nothing for 0 or an effect that has ended.
  void stop(SoundId id);
  // Spares the music.
  void stopAllEffects();
  void setEffectsPaused(bool paused) { device_.setEffectsPaused(paused); }
  void setEffectsVolume(float volume) { device_.setEffectsVolume(volume); }
  const std::map<SoundId, std::string>& looping() const { return looping_; }

  // Music loops until other music takes its place.
  void playMusic(std::string_view file);
  void stopMusic() { device_.stopMusic(); }
  void setMusicPaused(bool paused) { device_.setMusicPaused(paused); }
  void setMusicVolume(float volume) { device_.setMusicVolume(volume); }

  // Hears of each file as it is asked for.
  std::function<void(std::string_view file)> onPlay;

 private:
  bool admit(std::string_view file);

  SoundDevice& device_;
  Assets& assets_;
  SoundId lastId_ = 0;
  std::map<SoundId, std::string> looping_;
  std::set<std::string, std::less<>> checked_;
};

}  // namespace engine

/*
 * Plays effects and music through the sound device, after admit has checked that the file exists
 * and decodes. Ids and the list of looping effects are kept here, while playback itself is left to
 * the device.
 */
#include "engine/Audio.h"

namespace engine {
namespace {

constexpr std::string_view kUndecodable = "not a playable MP3 file";

}  // namespace

// Judged here, by the device, so that a machine without sound finds the same files missing as one with it.
bool Audio::admit(std::string_view file) {
  if (file.empty()) return false;
  if (onPlay) onPlay(file);
  if (checked_.contains(file)) return true;
  // Only good files are remembered, so a bad one is read and tried again at each request. The
  // insertion is new at this point and therefore gives true.
  if (device_.decodes(assets_.read(file).value_or(""))) return checked_.emplace(file).second;
  assets_.reportMissing(file, kUndecodable);
  return false;
}

SoundId Audio::play(std::string_view file, bool loop) {
  // The id is used up even if nothing plays.
  const SoundId id = ++lastId_;
  if (!admit(file)) return id;
  if (!device_.playEffect(id, assets_.path(file), loop)) {
    assets_.reportMissing(file, kUndecodable);
  } else if (loop) {
    looping_.emplace(id, file);
  }
  return id;
}

SoundId Audio::loopFor(std::string_view file, float seconds) {
  const SoundId id = play(file, true);
  device_.endEffectAfter(id, seconds);
  return id;
}

void Audio::stop(SoundId id) {
  looping_.erase(id);
  device_.stopEffect(id);
}

void Audio::stopAllEffects() {
  looping_.clear();
  device_.stopAllEffects();
}

void Audio::playMusic(std::string_view file) {
  if (admit(file) && !device_.playMusic(assets_.path(file))) assets_.reportMissing(file, kUndecodable);
}

}  // namespace engine

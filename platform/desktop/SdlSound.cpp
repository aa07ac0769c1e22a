#include "platform/desktop/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/desktop/Mp3Decoder.h"

namespace desktop {
namespace {

using engine::SoundId;
using std::filesystem::path;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
// Decoded effects are kept for their next use while they add up to no more than this. Those that the channels play are
// kept in any case, and so counted: at most one longest effect a channel.
constexpr std::size_t kEffectBudget = 8 << 20;
// An effect is decoded whole and at once, and a damaged file of low bit rate could decode to far more than memory
// holds, for many frames: so one is cut to this, a little longer than any voice or effect of the game. Music is decoded
// as it plays, and is not cut.
constexpr int kLongestEffect = 8;  // seconds

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

SampleFormat mixerFormat() {
  SampleFormat format;
  Uint16 encoding = 0;
  Mix_QuerySpec(&format.rate, &encoding, &format.channels);
  return format;
}

class SdlSound : public engine::SoundDevice {
 public:
  SdlSound() { Mix_AllocateChannels(kChannels); }
  ~SdlSound() override {
    stopMusic();
    playing_ = {};
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool decodes(std::string_view bytes) override { return yieldsSound(bytes); }
  bool playEffect(SoundId id, const path& file, bool loop) override {
    const Chunk chunk = decode(file);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel >= 0) playing_.at(channel) = {id, chunk};
    return true;
  }
  // As the mixer's own music did, new music is not paused.
  bool playMusic(const path& file) override {
    stopMusic();
    auto bytes = engine::readFile(file);
    if (!bytes || !yieldsSound(*bytes)) return false;
    music_ = std::make_unique<Mp3Loop>(std::move(*bytes), format_);
    music_->volume = musicVolume_;
    Mix_HookMusic(mixMusic, music_.get());
    return true;
  }
  void stopEffect(SoundId id) override {
    const auto effect = std::ranges::find(playing_, id, &Effect::id);
    if (id != 0 && effect != playing_.end()) Mix_HaltChannel(static_cast<int>(effect - playing_.begin()));
  }
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  // Once the hook is taken away the mixer no longer reads the music, so it can go.
  void stopMusic() override {
    Mix_HookMusic(nullptr, nullptr);
    music_.reset();
  }
  void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }
  void setMusicPaused(bool paused) override {
    if (music_) music_->paused = paused;
  }
  void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }
  void setMusicVolume(float volume) override {
    musicVolume_ = mixerVolume(volume);
    if (music_) music_->volume = musicVolume_;
  }

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;
  struct Effect {
    SoundId id = 0;
    Chunk chunk;
  };

  static void mixMusic(void* music, Uint8* samples, int bytes) {
    static_cast<Mp3Loop*>(music)->mixInto({samples, static_cast<std::size_t>(bytes)});
  }

  // Null for an effect of no sound, which no channel takes.
  Chunk decode(const path& file) {
    if (decoded_.contains(file)) return decoded_[file];
    const auto bytes = engine::readFile(file);
    if (!bytes) return nullptr;
    const std::size_t longest = std::size_t{kLongestEffect} * format_.rate * format_.channels * sizeof(std::int16_t);
    auto sound = std::make_shared<DecodedSound>(decodeWhole(*bytes, format_, longest));
    if (sound->samples.empty()) return nullptr;
    if (sound->cut && logged_.insert(file).second) {
      engine::log("sound", file.filename().string() + ": longer than an effect can be, so only its first " +
                               std::to_string(kLongestEffect) + " s are played");
    }
    makeRoom(sound->samples.size());
    // The chunk only points at the samples, which live as long as it.
    const Chunk chunk(Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size())),
                      [sound](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); });
    return decoded_[file] = chunk;
  }
  // Channels that have played their effects to the end let go of them; then, if what is kept and `bytes` more would
  // pass the budget, so does the cache of all that no channel plays.
  void makeRoom(std::size_t bytes) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) == 0) playing_.at(channel) = {};
    }
    for (const auto& [file, chunk] : decoded_) bytes += chunk->alen;
    if (bytes > kEffectBudget) std::erase_if(decoded_, [](const auto& kept) { return kept.second.use_count() == 1; });
  }

  const SampleFormat format_ = mixerFormat();
  std::array<Effect, kChannels> playing_;  // by channel: what it plays, or played last
  std::map<path, Chunk> decoded_;          // every effect that a channel plays, and others while they fit the budget
  std::set<path> logged_;                  // effects said to be cut
  std::unique_ptr<Mp3Loop> music_;
  int musicVolume_ = MIX_MAX_VOLUME;
};

}  // namespace

bool Silence::decodes(std::string_view bytes) { return yieldsSound(bytes); }

std::unique_ptr<engine::SoundDevice> openSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
    return std::make_unique<SdlSound>();
  }
  engine::log("sound", std::string("no sound device, so the game is silent: ") + SDL_GetError());
  return std::make_unique<Silence>();
}

}  // namespace desktop

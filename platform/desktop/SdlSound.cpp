#include "platform/desktop/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/Log.h"

namespace desktop {
namespace {

using engine::SoundId;
using std::filesystem::path;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
// Decoded effects are kept for their next use until they add up to this.
constexpr std::size_t kEffectBudget = 8 << 20;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

class SdlSound : public Silence {
 public:
  SdlSound() { Mix_AllocateChannels(kChannels); }
  ~SdlSound() override {
    music_.reset();
    playing_ = {};
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playEffect(SoundId id, const path& file, bool loop) override {
    const Chunk chunk = decode(file);
    if (!chunk) return false;
    const int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel >= 0) playing_.at(channel) = {id, chunk};
    return true;
  }
  bool playMusic(const path& file) override {
    music_.reset(Mix_LoadMUS(file.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), -1) == 0;
  }
  void stopEffect(SoundId id) override {
    const auto effect = std::ranges::find(playing_, id, &Effect::id);
    if (id != 0 && effect != playing_.end()) Mix_HaltChannel(static_cast<int>(effect - playing_.begin()));
  }
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  void stopMusic() override { music_.reset(); }
  void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }
  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;
  struct Effect {
    SoundId id = 0;
    Chunk chunk;
  };

  Chunk decode(const path& file) {
    if (decoded_.contains(file)) return decoded_[file];
    const Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!chunk || chunk->alen == 0) return nullptr;  // an effect of no sound, which no channel takes
    if (decodedBytes_ > kEffectBudget) {
      decoded_.clear();
      decodedBytes_ = 0;
    }
    decodedBytes_ += chunk->alen;
    return decoded_[file] = chunk;
  }

  std::array<Effect, kChannels> playing_;  // by channel: what it played last
  std::map<path, Chunk> decoded_;
  std::size_t decodedBytes_ = 0;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<engine::SoundDevice> openSoundDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
    return std::make_unique<SdlSound>();
  }
  engine::log("sound", std::string("no sound device, so the game is silent: ") + SDL_GetError());
  return std::make_unique<Silence>();
}

}  // namespace desktop

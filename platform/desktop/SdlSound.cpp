#include "platform/desktop/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <vector>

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
// A stopped effect fades out over this long, sample by sample, so that its wave does not fall to 0 at once: the mixer's
// own fade steps its volume once a buffer, which clicks too.
constexpr int kFadeMs = 8;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

SampleFormat mixerFormat() {
  SampleFormat format;
  Uint16 encoding = 0;
  Mix_QuerySpec(&format.rate, &encoding, &format.channels);
  return format;
}

// How the effect that a channel plays ends, other than by playing to its end: stopped, or once it has played a set
// number of sample frames. The game's thread asks for either, and the mixer's, which alone reads the channel's
// samples, fades them out to silence. Started again for each effect that the channel plays, while it plays none.
class Ending {
 public:
  void restart() {
    stopped_ = false;
    endsAt_ = kNever;
    played_ = 0;
    fadesFrom_ = kNever;
  }
  void stop() { stopped_ = true; }
  void endAt(std::size_t frame) { endsAt_ = frame; }

  // The channel's next samples, in sample frames of `channels`, faded over `fade` frames where it is to end. True once,
  // for the samples that reach silence: from there on, all are silent.
  bool fadeOut(std::span<std::int16_t> samples, std::size_t channels, std::size_t fade) {
    const std::size_t played = played_, frames = samples.size() / channels;
    played_ = played + frames;
    const std::size_t end = endsAt_, timed = end == kNever ? kNever : std::max(played, end - std::min(end, fade));
    const std::size_t from = std::min({fadesFrom_.load(), stopped_ ? played : kNever, timed});
    fadesFrom_ = from;
    if (from == kNever) return false;
    const std::size_t silent = from + fade - 1;  // the first silent frame
    for (std::size_t frame = std::max(from, played); frame < played + frames; ++frame) {
      const std::size_t gain = silent - std::min(silent, frame);  // in `fade`ths
      for (auto& sample : samples.subspan((frame - played) * channels, channels)) {
        sample = static_cast<std::int16_t>(sample * static_cast<long>(gain) / static_cast<long>(fade));
      }
    }
    return played <= silent && silent < played + frames;
  }

 private:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

  std::atomic<bool> stopped_ = false;
  std::atomic<std::size_t> endsAt_ = kNever;
  // The mixer's own, but started again by the game's thread.
  std::atomic<std::size_t> played_ = 0;
  std::atomic<std::size_t> fadesFrom_ = kNever;
};

class SdlSound : public engine::SoundDevice {
 public:
  SdlSound() {
    Mix_AllocateChannels(kChannels);
    Mix_HookMusic(mixMusic, this);
  }
  // Every channel halts at once as the device closes, its effects let go, and the music with them.
  ~SdlSound() override {
    Mix_HookMusic(nullptr, nullptr);
    playing_ = {};
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool decodes(std::string_view bytes) override { return yieldsSound(bytes); }
  bool playEffect(SoundId id, const path& file, bool loop) override {
    const Chunk chunk = decode(file);
    if (!chunk) return false;
    // The fade is the channel's before it plays, so that the mixer reads none of the effect's samples past it; a
    // channel that no longer plays has let go of the last.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) return true;
    endings_.at(channel).restart();
    Mix_RegisterEffect(channel, fadeOut, nullptr, this);
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    playing_.at(channel) = {id, chunk};
    return true;
  }
  // The music that it replaces fades out beside it. As the mixer's own music did, new music is not paused.
  bool playMusic(const path& file) override {
    stopMusic();
    auto bytes = engine::readFile(file);
    if (!bytes || !yieldsSound(*bytes)) return false;
    auto tune = std::make_unique<Mp3Loop>(std::move(*bytes), format_, musicVolume_);
    const std::scoped_lock lock(tunesLock_);
    music_ = tunes_.emplace_back(std::move(tune)).get();
    return true;
  }
  void endEffectAfter(SoundId id, float seconds) override {
    if (const auto channel = channelOf(id)) endings_.at(*channel).endAt(std::lround(seconds * format_.rate));
  }
  void stopEffect(SoundId id) override {
    if (const auto channel = channelOf(id)) stop(*channel);
  }
  void stopAllEffects() override {
    for (int channel = 0; channel < kChannels; ++channel) stop(channel);
  }
  void stopMusic() override {
    const std::scoped_lock lock(tunesLock_);
    if (music_) music_->fadeOut();
    music_ = nullptr;
  }
  void setEffectsPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }
  void setMusicPaused(bool paused) override {
    const std::scoped_lock lock(tunesLock_);
    if (music_) music_->setPaused(paused);
  }
  void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }
  void setMusicVolume(float volume) override {
    const std::scoped_lock lock(tunesLock_);
    musicVolume_ = mixerVolume(volume);
    if (music_) music_->setVolume(musicVolume_);
  }

 private:
  using Chunk = std::shared_ptr<Mix_Chunk>;
  struct Effect {
    SoundId id = 0;
    Chunk chunk;
  };

  // On the mixer's thread, which lets go of a tune once it has faded out: under the lock, so that the game's thread
  // never meets a tune half gone.
  static void mixMusic(void* device, Uint8* samples, int bytes) {
    auto& self = *static_cast<SdlSound*>(device);
    const std::scoped_lock lock(self.tunesLock_);
    for (const auto& tune : self.tunes_) tune->mixInto({samples, static_cast<std::size_t>(bytes)});
    std::erase_if(self.tunes_, [](const auto& tune) { return tune->over(); });
  }
  // On the mixer's thread, which holds the mixer's lock; SDL's locks may be taken again by the thread that holds them,
  // so the channel's end can be set from here. It is due a moment later, when the channel's samples are all silent.
  static void fadeOut(int channel, void* samples, int bytes, void* device) {
    auto& self = *static_cast<SdlSound*>(device);
    const std::span faded(static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    const auto channels = static_cast<std::size_t>(self.format_.channels);
    if (self.endings_.at(channel).fadeOut(faded, channels, self.fadeFrames_)) Mix_ExpireChannel(channel, 1);
  }

  // The channel that plays the effect of this number, if one does.
  std::optional<int> channelOf(SoundId id) const {
    const auto effect = std::ranges::find(playing_, id, &Effect::id);
    const auto channel = static_cast<int>(effect - playing_.begin());
    if (id == 0 || effect == playing_.end() || !Mix_Playing(channel)) return std::nullopt;
    return channel;
  }
  // A paused channel is silent already, and would sound its fade once resumed: it stops at once.
  void stop(int channel) {
    if (Mix_Paused(channel)) {
      Mix_HaltChannel(channel);
    } else {
      endings_.at(channel).stop();
    }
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
  const std::size_t fadeFrames_ = static_cast<std::size_t>(format_.rate * kFadeMs / 1000);
  std::array<Effect, kChannels> playing_;  // by channel: what it plays, or played last
  std::array<Ending, kChannels> endings_;  // by channel: how what it plays ends
  std::map<path, Chunk> decoded_;          // every effect that a channel plays, and others while they fit the budget
  std::set<path> logged_;                  // effects said to be cut
  // The game's thread and the mixer's meet on the music under this lock alone.
  std::mutex tunesLock_;
  std::vector<std::unique_ptr<Mp3Loop>> tunes_;  // what the mixer reads: the music, and those that fade out
  Mp3Loop* music_ = nullptr;                     // of `tunes_`, the one that plays on, if one does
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

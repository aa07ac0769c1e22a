#include "platform/desktop/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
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
#include "platform/desktop/Ramp.h"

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

using Chunk = std::shared_ptr<Mix_Chunk>;

// Which silence the samples that the mixer has just read of a channel reach, each once: none, the one in which the
// channel pauses, or the one with which its effect ends.
enum class SilenceReached { none, pause, end };

// A channel of the mixer: the effect that it plays, or played last; how that ends other than by playing to its end,
// stopped or once it has played a set number of sample frames; whether it pauses; and the level that it plays at. The
// game's thread asks for each, and the mixer's, which alone reads the channel's samples, carries it out from the next
// that it reads, moving the level there frame by frame over a fade of some frames. Started again for each effect that
// the channel plays, while it plays none.
class Channel {
 public:
  explicit Channel(std::size_t fade) : fade_(fade), level_(Ramp::kFull, fade) {}

  // The effect starts at `level` with its first sample.
  void play(SoundId id, Chunk chunk, int level) {
    id_ = id;
    chunk_ = std::move(chunk);
    stopped_ = false;
    endsAt_ = kNever;
    pause_ = Pause::none;
    played_ = 0;
    ended_ = false;
    level_.jump(level);
  }
  // Lets go of what it played, once that has ended.
  void letGo() {
    id_ = 0;
    chunk_.reset();
  }
  SoundId id() const { return id_; }
  void stop() { stopped_ = true; }
  void endAt(std::size_t frame) { endsAt_ = frame; }
  // Asked to pause, the channel fades out, and then the mixer pauses it.
  void pause() {
    Pause none = Pause::none;
    pause_.compare_exchange_strong(none, Pause::asked);
  }
  // Undoes the pause; true if the mixer had paused the channel already, which the caller then resumes.
  bool resume() { return pause_.exchange(Pause::none) == Pause::done; }
  bool paused() const { return pause_ == Pause::done; }

  // On the mixer's thread: scales the next samples, `channels` to a frame, at the effects' `level`, or to silence where
  // the channel pauses, and fades them out where the effect ends. An effect stopped before the mixer has read any of it
  // is silent from its first sample.
  SilenceReached scale(std::span<std::int16_t> samples, std::size_t channels, int level) {
    const std::size_t played = played_, frames = samples.size() / channels;
    played_ = played + frames;
    const bool stopped = stopped_;
    if (stopped && played == 0) level_.jump(0);
    const std::size_t fades = stopped ? 0 : untilTimedFade(played, frames);
    level_.set(pause_ == Pause::none ? level : 0);
    level_.scale(samples.first(fades * channels), channels);
    if (fades == frames) {
      Pause asked = Pause::asked;
      return level_.silent() && pause_.compare_exchange_strong(asked, Pause::done) ? SilenceReached::pause
                                                                                   : SilenceReached::none;
    }
    level_.set(0);
    level_.scale(samples.subspan(fades * channels), channels);
    return level_.silent() && !ended_.exchange(true) ? SilenceReached::end : SilenceReached::none;
  }

 private:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
  enum class Pause { none, asked, done };

  // Of the `frames` that the mixer reads after the first `played`, how many come before the fade to a timed end.
  std::size_t untilTimedFade(std::size_t played, std::size_t frames) const {
    const std::size_t end = endsAt_;
    if (end == kNever) return frames;
    return std::clamp(end - std::min(end, fade_), played, played + frames) - played;
  }

  const std::size_t fade_;  // in sample frames
  // The game's thread's alone.
  SoundId id_ = 0;
  Chunk chunk_;
  // Asked for by the game's thread, and read by the mixer's.
  std::atomic<bool> stopped_ = false;
  std::atomic<std::size_t> endsAt_ = kNever;
  std::atomic<Pause> pause_ = Pause::none;  // done by the mixer
  // The mixer's own, but started again by the game's thread.
  std::atomic<std::size_t> played_ = 0;
  std::atomic<bool> ended_ = false;
  Ramp level_;
};

class SdlSound : public engine::SoundDevice {
 public:
  SdlSound() {
    Mix_AllocateChannels(kChannels);
    for (int channel = 0; channel < kChannels; ++channel) channels_.emplace_back(fadeFrames_);
    Mix_HookMusic(mixMusic, this);
  }
  // Every channel halts at once as the device closes, its effects let go, and the music with them.
  ~SdlSound() override {
    Mix_HookMusic(nullptr, nullptr);
    for (auto& channel : channels_) channel.letGo();
    decoded_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool decodes(std::string_view bytes) override { return yieldsSound(bytes); }
  bool playEffect(SoundId id, const path& file, bool loop) override {
    const Chunk chunk = decode(file);
    if (!chunk) return false;
    // The channel's effect on its samples is set before it plays, so that the mixer reads none of them past it; a
    // channel that no longer plays has let go of the last.
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel)) ++channel;
    if (channel == kChannels) return true;
    channels_[channel].play(id, chunk, effectsLevel_);
    Mix_RegisterEffect(channel, scaleChannel, nullptr, this);
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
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
    if (const auto channel = channelOf(id)) channels_[*channel].endAt(std::lround(seconds * format_.rate));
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
  // As the mixer's own pause did, this pauses the effects that play now, and not those played later.
  void setEffectsPaused(bool paused) override {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (paused) {
        channels_[channel].pause();
      } else if (channels_[channel].resume()) {
        Mix_Resume(channel);
      }
    }
  }
  void setMusicPaused(bool paused) override {
    const std::scoped_lock lock(tunesLock_);
    if (music_) music_->setPaused(paused);
  }
  // The level is the channels' own, which plays an effect at its first sample at the level then set; the mixer's
  // volume stays full.
  void setEffectsVolume(float volume) override { effectsLevel_ = std::clamp(mixerVolume(volume), 0, Ramp::kFull); }
  void setMusicVolume(float volume) override {
    const std::scoped_lock lock(tunesLock_);
    musicVolume_ = mixerVolume(volume);
    if (music_) music_->setVolume(musicVolume_);
  }

 private:
  // On the mixer's thread, which lets go of a tune once it has faded out: under the lock, so that the game's thread
  // never meets a tune half gone.
  static void mixMusic(void* device, Uint8* samples, int bytes) {
    auto& self = *static_cast<SdlSound*>(device);
    const std::scoped_lock lock(self.tunesLock_);
    for (const auto& tune : self.tunes_) tune->mixInto({samples, static_cast<std::size_t>(bytes)});
    std::erase_if(self.tunes_, [](const auto& tune) { return tune->over(); });
  }
  // The mixer's effect on each channel, on its thread, which holds the mixer's lock; SDL's locks may be taken again by
  // the thread that holds them, so the channel can be paused or its end set from here. A pause takes effect from the
  // next mix: the samples after the silence in this one are read, silent, and the effect goes on after them. The
  // channel is expired rather than halted, which would free the list of effects that the mixer is still walking: its
  // end is due a moment later, when its samples are all silent.
  static void scaleChannel(int channel, void* samples, int bytes, void* device) {
    auto& self = *static_cast<SdlSound*>(device);
    const std::span scaled(static_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    const auto channels = static_cast<std::size_t>(self.format_.channels);
    switch (self.channels_[channel].scale(scaled, channels, self.effectsLevel_)) {
      case SilenceReached::none:
        break;
      case SilenceReached::pause:
        Mix_Pause(channel);
        break;
      case SilenceReached::end:
        Mix_ExpireChannel(channel, 1);
        break;
    }
  }

  // The channel that plays the effect of this number, if one does.
  std::optional<int> channelOf(SoundId id) const {
    const auto effect = std::ranges::find(channels_, id, &Channel::id);
    const auto channel = static_cast<int>(effect - channels_.begin());
    if (id == 0 || effect == channels_.end() || !Mix_Playing(channel)) return std::nullopt;
    return channel;
  }
  // A channel that the mixer has paused is silent already, and would sound its fade once resumed: it stops at once.
  void stop(int channel) {
    if (channels_[channel].paused()) {
      Mix_HaltChannel(channel);
    } else {
      channels_[channel].stop();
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
      if (Mix_Playing(channel) == 0) channels_[channel].letGo();
    }
    for (const auto& [file, chunk] : decoded_) bytes += chunk->alen;
    if (bytes > kEffectBudget) std::erase_if(decoded_, [](const auto& kept) { return kept.second.use_count() == 1; });
  }

  const SampleFormat format_ = mixerFormat();
  const std::size_t fadeFrames_ = Ramp::swingAt(format_.rate);
  std::deque<Channel> channels_;  // by channel, each made once and never moved
  std::atomic<int> effectsLevel_ = Ramp::kFull;
  std::map<path, Chunk> decoded_;  // every effect that a channel plays, and others while they fit the budget
  std::set<path> logged_;          // effects said to be cut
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

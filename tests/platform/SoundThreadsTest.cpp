// The music is read on the mixer's thread while the game's thread sets its volume and pause, puts other music in its
// place and stops it. The test watches the mixer only through relaxed atomics, which order nothing between the two
// threads: what keeps them apart is then the sound device's own, and the build under ThreadSanitizer sees any gap in
// it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/desktop/SdlSound.h"
#include "tests/support/Basics.h"

namespace {

using std::memory_order_relaxed;

// An effect, played here as music.
const std::filesystem::path kEffect = std::filesystem::path(PELMORA_ASSETS) / "Mop sweep.mp3";

std::atomic<int> mixes;
std::atomic<bool> sounding;  // whether the last mix held any sound

void listen(void*, Uint8* stream, int bytes) {
  sounding.store(std::any_of(stream, stream + bytes, [](Uint8 byte) { return byte != 0; }), memory_order_relaxed);
  mixes.fetch_add(1, memory_order_relaxed);
}

// Whether the third mix from now holds any sound: the next may have begun before what the test just did, and in the
// one after the music may still move to its new level. False if the mixer stops mixing: if it mixes nothing for ten
// seconds, which no busy machine makes of a mix every 23 ms.
bool heardSoon() {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  const int after = mixes.load(memory_order_relaxed) + 3;
  while (mixes.load(memory_order_relaxed) < after && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(2ms);
  }
  return mixes.load(memory_order_relaxed) >= after && sounding.load(memory_order_relaxed);
}

TEST(SoundThreads, MusicIsSetReplacedAndStoppedWhileTheMixerReadsIt) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto sound = desktop::openSoundDevice();
  Mix_SetPostMix(listen, nullptr);
  std::vector<bool> heard;
  for (const auto& step : std::initializer_list<std::function<void()>>{
           [&] { sound->playMusic(kEffect); },
           [&] { sound->setMusicVolume(0); },
           [&] { sound->setMusicVolume(1); },
           [&] { sound->setMusicPaused(true); },
           [&] { sound->setMusicPaused(false); },
           [&] { sound->playMusic(kEffect); },
           [&] { sound->stopMusic(); },
       }) {
    step();
    heard.push_back(heardSoon());
  }
  Mix_SetPostMix(nullptr, nullptr);
  // Played, silenced, loud again, paused, resumed, other music in its place, stopped.
  EXPECT_THAT(heard, ElementsAre(true, false, true, false, true, true, false));
}

}  // namespace

// The game's music, by file: every other sound of the pack is an effect or a voice. A header alone, so that the sound
// device's tests and the benchmark tell the tunes from the effects without the game.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

constexpr std::string_view kHomeTune = "main screen.mp3";
constexpr std::string_view kFloorTune = "level screen.mp3";
constexpr std::array kTunes{kHomeTune, kFloorTune};

constexpr bool isTune(std::string_view file) { return std::ranges::find(kTunes, file) != kTunes.end(); }

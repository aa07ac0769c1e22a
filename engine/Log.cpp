/*
 * Sends each line to one program-wide sink; replacing it hands back the old one, so a caller can
 * restore it.
 */
#include "engine/Log.h"

#include <iostream>
#include <utility>

namespace engine {
namespace {

LogSink currentSink = [](std::string_view tag, std::string_view text) { std::cerr << tag << ": " << text << '\n'; };

}  // namespace

void log(std::string_view tag, std::string_view text) { currentSink(tag, text); }

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink, std::move(sink)); }

}  // namespace engine

// The debug log: one tagged line at a time, to standard error unless it is sent elsewhere.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view tag, std::string_view text)>;

void log(std::string_view tag, std::string_view text);
// Returns the sink that was in use.
LogSink setLogSink(LogSink sink);

}  // namespace engine

/*
 * Runs one game with the settings from the command line, feeds it standard input a line at a time
 * and prints each answer. An exception that gets as far as main becomes a message on standard
 * error and exit status 1.
 */
#include <charconv>
#include <iostream>

#include "platform/desktop/Options.h"
#include "tools/drive/Commands.h"

namespace {

constexpr auto kUsage = R"(usage: pelmora-drive [--seed N] [--data DIR] [--assets DIR] [--window WxH]
Reads one command a line, and answers each with one line of JSON:
  wait SECONDS | down X Y [F] | move X Y [F] | up [F] | tap X Y | drag X1 Y1 X2 Y2 SECONDS | back
  open CLASS | shot FILE.png | state | solve | mash SECONDS
)";

std::uint32_t parseSeed(const std::string& text) {
  long long seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // Parsing stops at the first character that is no digit, so "12x" leaves end on the x and is
  // refused.
  if (error != std::errc() || *end != '\0') throw std::runtime_error("--seed takes a whole number, not '" + text + "'");
  // A negative seed wraps: -1 becomes 4294967295.
  return static_cast<std::uint32_t>(seed);
}

}  // namespace

int main(int count, char** words) try {
  std::uint32_t seed = 1;
  const desktop::Options options = desktop::parseOptions(
      {words + 1, words + count}, {{"--seed", [&](const auto& value) { seed = parseSeed(value()); }}});
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  drive::Drive game({.seed = seed, .data = options.data, .assets = options.assets, .window = options.window});
  // std::endl flushes, so a program at the other end of a pipe can read each answer before it
  // sends its next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << drive::execute(game, line) << std::endl;
} catch (const std::exception& error) {
  std::cerr << "pelmora-drive: " << error.what() << '\n';
  return 1;
}

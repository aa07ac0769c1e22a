/*
 * Turns the host's messages into a squeeze of the running scene, a stored video flag or a log
 * line.
 */
#include "Classes/shell/HostCallbacks.h"

#include "Classes/shell/Banner.h"
#include "engine/Log.h"

namespace hostCallbacks {
namespace {

void announceVideo(const std::string& message, bool available) {
  engine::host().showMessage(message, message);
  engine::settings().store("isAdColonyAdAvailable", available);
}

}  // namespace

// strtol stops at the first non-digit: "89" squeezes to 90, and a text without a leading number
// counts as 0 and squeezes to 1.
void ScaleMyView(const std::string& text) {
  const long number = std::strtol(text.c_str(), nullptr, 10);
  squeezeRunningScene(static_cast<float>(number) + 1);
  engine::log("game", std::to_string(number) + " View Scale");
}

void isAdColonyAdAvailable() { announceVideo("AdColony ad Available", true); }

void AdColonyVideoShown() { announceVideo("AdColony Video Compelte", false); }

void saveShareCallback() { engine::log("game", "Sharing Done"); }

}  // namespace hostCallbacks

// The host's calls into the game. A platform hands them over to the main thread.
#pragma once

#include <string>

namespace hostCallbacks {

// `text` begins with a whole number: one less than the hundredths of the height that the game may use.
void ScaleMyView(const std::string& text);
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

}  // namespace hostCallbacks

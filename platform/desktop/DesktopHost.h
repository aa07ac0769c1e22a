// The host on a desktop. It shows no advert and sends nothing anywhere. The home screen's back key closes the game, as
// back on a phone's first screen closes the app.
#pragma once

#include "engine/Platform.h"

namespace desktop {

class DesktopHost : public engine::Host {
 public:
  bool callStatic(const engine::HostMethod& method, const std::optional<std::string>& argument) override;
  bool callInstance(const engine::HostMethod& getter, const engine::HostMethod& method) override;
  std::string language() override;
  void showMessage(const std::string& title, const std::string& text) override;

 protected:
  // Ends the main loop, and with it the program.
  virtual void close();
};

}  // namespace desktop

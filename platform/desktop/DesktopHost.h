// The host on a desktop. It shows no advert and sends nothing anywhere.
#pragma once

#include "engine/Platform.h"

namespace desktop {

class DesktopHost : public engine::Host {
 public:
  bool callStatic(const engine::HostMethod& method, const std::optional<std::string>& argument) override;
  bool callInstance(const engine::HostMethod& getter, const engine::HostMethod& method) override;
  std::string language() override;
  void showMessage(const std::string& title, const std::string& text) override;
};

}  // namespace desktop

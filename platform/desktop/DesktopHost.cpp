/*
 * Stands in for the phone's native side: calls arrive as class and method names, and the few that
 * mean something here are acted on. The rest are accepted without effect.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>

#include "Classes/shell/HostBridge.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace desktop {

bool DesktopHost::callStatic(const engine::HostMethod& method, const std::optional<std::string>& argument) {
  if (method.name == "multitouchon" || method.name == "multitouchoff") {
    engine::input().setMultiTouch(method.name == "multitouchon");
  } else if (method.name == "SaveImageAndroidJNI") {
    engine::log("host", "the picture is at " +
                            (engine::director().platform.dataFolder.path() / argument.value_or("")).string());
  } else if (method.classPath == kAppActivity && method.name == kCloseApp) {
    close();
  }
  // Also the answer for a method that matched no case above.
  return true;
}

void DesktopHost::close() {
  // Only queues the event, so the current call finishes first; EventPump::pump() returns false
  // when it reaches it.
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

bool DesktopHost::callInstance(const engine::HostMethod&, const engine::HostMethod&) { return true; }

std::string DesktopHost::language() {
  // SDL returns the list as one block, best choice first, so one SDL_free releases it all. No
  // list, or an empty one, gives English.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "en";
}

void DesktopHost::showMessage(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

}  // namespace desktop

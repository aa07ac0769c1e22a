#include "tools/drive/Player.h"

namespace drive {
namespace {

// From the splash or the home screen, by way of Play, to the floor.
bool goToTheFloor(Drive& drive) {
  const auto arrived = [&] { return drive.sceneName() == "LevelScreen"; };
  for (int tries = 0; tries < 30 && !arrived(); ++tries) {
    const Node* popupClose = seenNode("PopUp_Close");
    if (const Node* button = popupClose ? popupClose : seenNode("MainScreen_play")) drive.tap(centreOf(button));
    drive.waitUntil(arrived, 1);
  }
  return arrived();
}

const PlayerOf splash("SplashActivity", goToTheFloor);
const PlayerOf home("Mainscreen", goToTheFloor);
const PlayerOf wipe("TransitionRoundFade", goToTheFloor);

}  // namespace
}  // namespace drive

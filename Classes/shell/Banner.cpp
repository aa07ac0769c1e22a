/*
 * Turns hundredths into a vertical scale, animates the running scene to it and hands a stored
 * scale on at scene changes.
 */
#include "Classes/shell/Banner.h"

using namespace engine;

void squeezeRunningScene(float ScalePixels) {
  const float scale = ScalePixels / 100;
  if (Scene* scene = director().runningScene()) {
    if (scene->scaleY() == scale) return;
    scene->setScaleY(1);
    scene->run(scaleTo(0.5f, 1, scale));
  }
  settings().store("Scale_Ratio", scale);
}

void carrySqueeze(SceneChange change, Scene& leaving, Scene& coming) {
  const bool replaces = change == SceneChange::Replace;
  if (!replaces && !settings().getBool("AdView")) return;
  leaving.stopActions();
  leaving.setScaleY(1);
  // A replacing scene always takes Scale_Ratio; other changes take AdScaleRatio, and need both
  // flags.
  if (replaces || settings().getBool("isAdLoaded")) {
    coming.setScaleY(settings().getFloat(replaces ? "Scale_Ratio" : "AdScaleRatio"));
  }
}

/*
 * Shows one picture with the More button hidden and replaces itself with the home screen after 0.2
 * seconds.
 */
#include "Classes/shell/SplashActivity.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Mainscreen.h"

void SplashActivity::init() {
  demoClass::QIVPromotion_HideMoreButton();
  createSprite(this, kPicture, kWindowCentre);
  scheduleOnce(&SplashActivity::Navigate, 0.2f);
}

void SplashActivity::Navigate() { director().replace(createScene<Mainscreen>()); }

/*
 * Plays the change from night to morning on a fixed timetable. init builds the backdrops in pairs,
 * with the day ones clear, and starts the moves of moon and sun; MoonGoes then cross-fades the
 * pairs. The floor follows about 5.2 s after init: 2.7 s to MoonGoes and 2.5 s more to navigate.
 */
#include "Classes/floor/SunMoonView.h"

#include "Classes/floor/LevelScreen.h"
#include "Classes/shell/HostBridge.h"

namespace {

constexpr Point kInTheSky{315, 681};
constexpr Point kBehindTheHills{315, 150};
constexpr std::array<Point, 3> kCloudStarts{{{1500, 602}, {1500, 714}, {1500, 655}}};
constexpr float kDawnSeconds = 0.7f;

}  // namespace

void SunMoonView::init() {
  GoogleAnalytics::sendScreen("Pelmora : SunMoonView");
  // The day moves on as the scene opens, not as it ends. Day 31 is stored as 32, which storedDay
  // then reads as day 1.
  settings().store("Day_Count", LevelScreen::storedDay() + 1);

  addDayAndNight("SunMoonSky", {512, 679});
  addClouds();
  // Sun and moon are added after the sky and before the nearer pictures, so that those can cover
  // them at y 150.
  sunPicture = createNarrowSprite(this, "SunMoonSun1.png", kBehindTheHills);
  Picture* moonPicture = createNarrowSprite(this, "SunMoonSun2.png", kInTheSky);
  addDayAndNight("SunMoonBkg", kWindowCentre);
  addDayAndNight("SunMoonObject", {510, 177}, BTN_ScaleX);

  MyEffect::ShakingJelly(moonPicture, 0.2f, 0.1f);
  moonPicture->run(sequence(delay(1), call(this, &SunMoonView::Entry_Sound), moveTo(0.5f, kBehindTheHills)));
  sunPicture->run(sequence(delay(2.5f), call(this, &SunMoonView::Entry_Sound), moveTo(kDawnSeconds, kInTheSky),
                           call(this, &SunMoonView::Start_Vocal)));
  // This falls within the sun's rise, from 2.5 to 3.2 s, so the light changes while it climbs.
  scheduleOnce(&SunMoonView::MoonGoes, 2.7f);
  listeners().began = [](const Touch&) { return true; };
  listeners().ended = [this](const Touch& touch) { logTouch(toLocal(touch.location)); };
}

void SunMoonView::addDayAndNight(std::string_view stem, Point place, float scaleX) {
  Picture* day = dayPictures.emplace_back(createSprite(this, numbered(stem, 1), place));
  Picture* night = nightPictures.emplace_back(createSprite(this, numbered(stem, 2), place));
  day->setOpacity(kClear);
  for (Picture* picture : {day, night}) picture->setScaleX(scaleX);
}

void SunMoonView::addClouds() {
  for (const Point start : kCloudStarts) {
    Picture* cloud = clouds.emplace_back(createNarrowSprite(this, "SunMoonCloud1.png", start));
    cloud->setColour({50, 50, 50});
    // Drawn once for each cloud, as is the crossing time, so forever repeats the same wait and
    // speed.
    const float wait = randomReal(2, 8);
    cloud->run(forever(sequence(delay(wait), moveTo(randomReal(20, 30), {-150, start.y}), place(start))));
  }
}

void SunMoonView::MoonGoes() {
  MyEffect::ShakingJelly(sunPicture, 0.2f, 0);
  for (Picture* picture : dayPictures) picture->run(fadeIn(kDawnSeconds));
  for (Picture* picture : nightPictures) picture->run(fadeOut(kDawnSeconds));
  for (Picture* cloud : clouds) cloud->run(tintTo(kDawnSeconds, Colour{}));
  scheduleOnce(&SunMoonView::navigate, 2.5f);
}

void SunMoonView::navigate() { director().replace(createScene<LevelScreen>()); }

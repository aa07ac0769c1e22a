// The night between two days: the moon sets, the sun rises, and the next day's floor follows by itself.
#pragma once

#include "Classes/toolkit/Toolkit.h"

class SunMoonView : public Layer {
 public:
  static constexpr std::string_view kName = "SunMoonView";
  void init();

 private:
  void addDayAndNight(std::string_view stem, Point place, float scaleX = 1);
  void addClouds();
  void MoonGoes();
  void navigate();
  void Entry_Sound() { audio().play("sun moon.mp3"); }
  void Start_Vocal() { audio().play("sparkle.mp3"); }

  std::vector<Picture*> dayPictures, nightPictures, clouds;
  Picture* sunPicture = nullptr;
};

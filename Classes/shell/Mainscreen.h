// The home screen: the shop front with its title, two children, the music and sound switches, the camera and Play.
#pragma once

#include "Classes/toolkit/Toolkit.h"

// The two switches. They last for the run and are not stored.
inline bool music = true;
inline bool effects = true;

class Mainscreen : public Layer {
 public:
  static constexpr std::string_view kName = "Mainscreen";
  // What the camera saves in the data folder, for the host to share.
  static constexpr std::string_view kSavedPicture = "Image_Save.png";
  void init();

 private:
  struct Switch {
    bool& isOn;
    std::string_view onPicture, offPicture;
    void (Audio::*setVolume)(float);
    Picture* button = nullptr;

    std::string_view picture() const { return isOn ? onPicture : offPicture; }
  };
  struct Child {
    std::string_view voice;
    Skeleton* figure = nullptr;  // null until the house has zoomed in
    bool greeted = false;

    void idle();
    void greet();
  };

  // Building, and the opening: Mainscreen.cpp
  void createShopFront();
  void CreateAll();
  void CreateTitle();
  void CharacterCreate();
  void StartAllEffect();
  void popLetters();
  void IdleEffectStart();
  void DoorOpen() { house->setTexture("MainScreenHouse2.png"); }
  void Start_Vocal();
  void ShowPopup();
  void IdleAnimationBoy() { boy.idle(); }
  void IdleAnimationGirl() { girl.idle(); }
  void Touch_Enable() { ::Touch_Enable(); }

  // Touches and the back key: MainscreenTouches.cpp
  void onTouchesBegan(const Touch& touch);
  void tapTitle();
  void tapLanguageTitle();
  void flip(Switch& toggled);
  void tapCamera();
  // False if no whole picture could be saved, and then there is none to share.
  bool savePicture();
  void ShowMoreButton();
  void tapPlay();
  void navigate();
  void EnabledKeyBack();

  ParticleSetup* particle = nullptr;
  Picture* house = nullptr;
  Layer* titleLayer = nullptr;
  Picture* titlePlate = nullptr;
  std::vector<Picture*> letters;
  Picture* languageTitle = nullptr;  // the whole title as one picture, for languages other than English
  Picture* playButton = nullptr;
  Picture* cameraButton = nullptr;
  Picture* languageButton = nullptr;
  Switch soundSwitch{effects, "Setting3.png", "Setting33.png", &Audio::setEffectsVolume};
  Switch musicSwitch{music, "Setting4.png", "Setting44.png", &Audio::setMusicVolume};
  Child boy{"boy_tap.mp3"};
  Child girl{"girl_tap.mp3"};
};

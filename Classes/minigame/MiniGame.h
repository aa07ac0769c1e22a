// The frame round every mini-game: its opening, back button, back key, pop-ups, voice and the way back to the floor.
#pragma once

#include "Classes/minigame/Popups.h"

struct FrameSettings {
  // Which layer is narrowed once the game is built. The back button lies in that layer.
  enum class Squeezed { Nothing, SceneLayer, MainLayer };
  struct Squeeze {
    Squeezed layer = Squeezed::Nothing;
    float scale = 1;
    float backgroundScale = 1;  // widens the background to fill the window again
  };
  struct BackButton {
    float x = 61;
    bool narrow = true;
    bool pulses = true;
    int z = 0;
  };

  std::string_view screenName;  // for analytics
  float openingLineDelay = 1;
  float backKeyDelay = 5;
  float inputOffFor = 0;
  bool hidesPromotion = false;
  Squeeze squeeze;
  BackButton back;
  float boardDelay = 0;
  PopupStyle popups;
};

class MiniGame : public Layer {
 public:
  void init();

 protected:
  // Of the hint and burst layers, which each game adds where it needs them.
  static constexpr int kOverlayZ = 100;

  explicit MiniGame(const FrameSettings& settings) : frame(settings) {}

  // Builds the game. The back button and the pop-ups come after it.
  virtual void CreateAll() = 0;
  // The opening line.
  virtual void Start_Vocal() {}
  // A touch that no pop-up took. It calls tapBackButton where the button stands among the game's own targets.
  virtual void onTouchesBegan(const Touch& touch) = 0;
  virtual void onTouchesMoved(const Touch&) {}
  virtual void onTouchesEnded(const Touch&) {}
  // Registers for one finger at a time. A game that wants several overrides it, and asks popupsTake itself.
  virtual void listenForTouches();
  // The first step of each path out.
  virtual void onLeaving() {}

  bool popupsTake(const Touch& touch);
  // Opens the quit pop-up if the touch is on the button and the button is not busy.
  bool tapBackButton(const Touch& touch);
  // After the game's board delay.
  void showCompletionBoard();

  void Touch_Enable() { ::Touch_Enable(); }
  void holdInputFor(float seconds);

  // Both make the line the scene's current voice; the second first stops the one before.
  void say(std::string_view line) { voiceId = audio().play(line); }
  void interruptWith(std::string_view line);

  Picture* background = nullptr;  // both set by CreateAll, if the game has them
  Layer* mainLayer = nullptr;
  Picture* backButton = nullptr;
  SoundId voiceId = 0;

 private:
  Layer* squeezedLayer();
  void createBackButton();
  void quitpopupcreate() { quitLayer = addAt<QuitPopup>(1000, frame.popups); }
  void completSCreenCreate() { completeLayer = addAt<CompletionBoard>(kOverlayZ, frame.popups); }
  void EnabledKeyBack();
  void onKeyReleased(int key);
  void leaveAfter(float seconds);
  void navigate_level();

  const FrameSettings frame;
  QuitPopup* quitLayer = nullptr;
  CompletionBoard* completeLayer = nullptr;
};

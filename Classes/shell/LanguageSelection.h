// The language pop-up of the home screen and the floor. Every flag chooses English.
#pragma once

#include "Classes/toolkit/Toolkit.h"

// The home screen is the scene that is showing.
inline bool isMainScreen = false;

class LanguageSelection : public Layer {
 public:
  // Answers a tap on a scene's language button. No second pop-up opens over one that is there.
  static void openFrom(Node* languageButton);
  // For the back key. Returns whether one was open.
  static bool closeOver(Node& scene);

  LanguageSelection();

 private:
  MenuButton* addButton(std::string_view file, int tag, Point place, int z = 0);
  void Button_TouchMethod(const Node& button);
  void close();
  void navigate();
};

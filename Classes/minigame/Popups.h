// The two pop-ups of every mini-game. Both are built once; their scale, 0 or 1, says whether they are up.
#pragma once

#include "Classes/toolkit/Toolkit.h"

// How the pop-ups make up for the squeeze of the layer that they lie in, or for the lack of one.
struct PopupStyle {
  bool narrowButtons = true;
  bool narrowQuitBoard = false;
  float boardSpread = 0;  // how much further out the board's trees and balloons stand
};

class Popup : public Layer {
 public:
  Popup() { setScale(0); }
  // While it grows or shrinks too. A pop-up that is up takes every touch.
  bool isUp() const { return scaleX() != 0; }

 protected:
  bool isPressed(const Node* button, const Touch& touch) const { return scaleX() == 1 && isTouched(button, touch); }
};

// Asks whether to leave.
class QuitPopup : public Popup {
 public:
  explicit QuitPopup(const PopupStyle& style);
  void open();
  void putAway();
  // Answers the close button itself. Returns true for yes.
  bool answer(const Touch& touch);

 private:
  Picture* quitYes;
  Picture* quitClose;
  Point buttonScale;
};

// The reward at the end of a game.
class CompletionBoard : public Popup {
 public:
  explicit CompletionBoard(const PopupStyle& style);
  // Returns true for OK.
  bool answer(const Touch& touch);

 private:
  void createOk();
  void createScenery(float spread);

  Picture* completeOk = nullptr;
};

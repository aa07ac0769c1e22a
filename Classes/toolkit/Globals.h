// The few values that scenes share.
#pragma once

// What buttons, figures and pop-ups multiply into their scale, so that they look right on a wide screen.
constexpr float BTN_ScaleX = 0.8f;
constexpr float BTN_ScaleY = 1.0f;

constexpr int kEnglish = 13;
inline int LanguageID = kEnglish;
// The screen has one of the phone-shaped sizes.
inline bool isIphone5 = false;

// kNoPhase while the floor is idle; else the code of the task, or the tag of the customer, whose game is open.
constexpr int kNoPhase = -1;
inline int whichphase = kNoPhase;
// Returns from mini-games since the floor was made.
inline int cleaningDone = 0;

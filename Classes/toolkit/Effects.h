// Button pulses, hops and wobbles, and the common tap sound.
#pragma once

#include "Classes/toolkit/Conventions.h"

// To 1.1 times `rest` and back to it, each way in `step` seconds.
Action pulse(float step, Point rest);

// The button pulses end at button scale, whatever scale the node had, and stop nothing that it runs.
constexpr int kPulseTag = 5556;
void ScaleInOutEffect(Node* node);            // for ever
void ScaleInOutEffectOnce(Node* node);        // once, in 0.4 s
void MainscreenScaleInOutEffect(Node* node);  // for ever, with a pause of its own between pulses
inline void ScaleInOutEffect1(Node* node) { ScaleInOutEffect(node); }
inline void ScaleInOutEffectOnce1(Node* node) { ScaleInOutEffectOnce(node); }

// A little hop. However often it is begun in mid-air, the node lands where it rested.
void levelTapEffect(Node* node);

void TapSound();

// Writes a touch's place to the debug log, as an aid to laying scenes out.
void logTouch(Point point);

struct MyEffect {
  // Squashes and stretches in five steps.
  static void ShakingJelly(Node* picture, float step, float wait);
};

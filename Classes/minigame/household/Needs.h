// What a customer of the household corner may need: six pairs of goods, each with a cartoon that acts it out.
#pragma once

#include "Classes/minigame/household/HouseholdTable.h"

struct Need {
  struct Good {
    GoodKind kind;
    std::string_view picture;  // for its slot
  };

  std::array<Good, 2> goods;
  std::string_view voice;
  float seconds;
  void (*act)(Node* stage);  // adds the cartoon's pieces and sets them going
  std::string_view loopedSound{};
};

// `last` may be null.
const Need& drawNeedOtherThan(const Need* last);

// Clears the layer and sets the cartoon up afresh, so that every showing is the same from its start.
void playCartoon(const Need& need, Layer& cartoonLayer);

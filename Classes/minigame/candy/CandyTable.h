// What both candy games are built from. Each has its own numbering and places.
#pragma once

#include "Classes/toolkit/Toolkit.h"

struct CandyPlace {
  std::string_view name;
  Point place;
  float rotation = 0;
};

inline Picture* createCandy(Node* table, const CandyPlace& candy, int z) {
  Picture* picture = createNarrowSprite(table, "candyview1_" + std::string(candy.name) + ".png", candy.place, z);
  picture->setRotation(candy.rotation);
  return picture;
}

// The small sign that shows a kind of candy.
inline std::string kindPicture(int kind) { return numbered("candyview1_plate_candy", kind); }

// The room and the table with its plates. Returns the background.
inline Picture* createCandyShop(Node* scene) {
  Picture* background = createSprite(scene, "canduview1_Background.png", kWindowCentre);
  createSprite(scene, "canduview1_Table.png", {512, 224});
  return background;
}

// What stands in the drinks machine, in both of its games.
#pragma once

#include "Classes/toolkit/Toolkit.h"

constexpr int kDrinks = 9;
constexpr std::string_view kUnlitSign = "candyview2_Light-Off-Sign.png";

struct DrinkPlace {
  float x;
  float drinkY, signY, priceY;
};

inline std::string drinkPicture(int drink) { return numbered("candyview2_drink", drink); }

// The drink with its price above and its sign below. Returns the sign.
inline Picture* stockDrink(Node* machine, int drink, const DrinkPlace& place, float priceScale) {
  createSprite(machine, drinkPicture(drink), {place.x, place.drinkY});
  createSprite(machine, numbered("candyview2_price", drink), {place.x, place.priceY})->setScale(priceScale);
  return createSprite(machine, kUnlitSign, {place.x, place.signY});
}

inline Label* createCreditDisplay(Node* machine, std::string_view font, Point place) {
  auto* display = machine->add<Label>("0.00", font, 30);
  display->setPosition(place);
  display->setColour(kBlack);
  return display;
}

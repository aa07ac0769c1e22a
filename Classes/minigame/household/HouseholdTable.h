// The shelves of both household games: 36 goods of twelve kinds, each with an outline behind it. Every kind lies on a
// layer of its own, so that a layout can send it to another spot.
#pragma once

#include "Classes/toolkit/Toolkit.h"

// A kind's number is also the tag by which pictures are matched.
enum GoodKind { kPlate = 1, kShower, kPen, kShampoo, kSoap, kCup, kKettle, kSponge, kTowel, kTube, kInk, kDustbin };

struct TableGood {
  GoodKind objectKind;
  Point objectPos;  // in its kind's layer
  Picture* tableShadow;
  Picture* tableObject;

  // Where it and its outline stand in the scene's layer, in which the hints, bursts and dragged copies lie. A squeeze
  // of that layer moves all of them alike.
  Point place() const { return inSceneLayer(objectPos); }
  Point outlinePlace() const { return inSceneLayer(tableShadow->position()); }
  // Shown on the shelves, and touched where it is drawn.
  bool isPressed(const Touch& touch) const { return tableObject->isVisible() && isTouched(tableObject, touch); }
  // The larger picture that is dragged.
  std::string copyFile() const;
  // Shows or hides the good together with its outline.
  void setOnTable(bool there) const;

 private:
  Point inSceneLayer(Point inKindLayer) const { return tableObject->parent()->toParent()(inKindLayer); }
};

class HouseholdTable {
 public:
  static constexpr int kGoodCount = 36;
  static constexpr int kKindCount = 12;

  struct Style {
    float tableShiftX;  // to the left
    float shadowOffset;
    int objectZ;  // the outlines are at z 1
  };

  void tableObjectCreate(Node& scene, const Style& style);
  // Draws one of the eight layouts.
  void ObjectRandomPositionSet();

  std::vector<TableGood> goods;  // kind after kind

 private:
  std::array<Layer*, kKindCount> kindLayer{};
};

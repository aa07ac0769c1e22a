/*
 * Sets out the shelf goods from tables: a kind supplies its picture names, scale and places, and a
 * layout moves whole kinds by moving their layers. tableObjectCreate must run first, since it
 * makes the layers that ObjectRandomPositionSet moves. The number of a GoodKind less one indexes
 * both kKinds and the layers.
 */
#include "Classes/minigame/household/HouseholdTable.h"

namespace {

struct Kind {
  std::string_view stem;
  float scale;
  // Measured before the style's shift to the left and before a layout moves the layer.
  // Phase_setview1 cuts the finished list of goods into bands by index, so adding or removing a
  // place here means changing kBands there too.
  std::vector<Point> places;
};

// By GoodKind.
const std::array<Kind, HouseholdTable::kKindCount> kKinds{{
    {"setview1_book", 0.8f, {{361, 649}, {331, 639}, {301, 629}}},
    {"setview1_shower", 0.7f, {{464, 615}, {489, 615}, {524, 615}}},
    {"setview1_pan", 1, {{696, 637}, {684, 623}, {673, 615}}},
    {"setview1_shampoo", 0.7f, {{898, 649}, {878, 639}, {858, 629}}},
    {"setview1_soap", 1, {{297, 521}, {270, 489}}},
    {"setview1_cup", 0.8f, {{511, 486}, {470, 486}, {426, 486}}},
    {"setview1_catel", 0.8f, {{743, 503}, {691, 503}, {640, 503}}},
    {"setview1_knitting", 0.8f, {{943, 496}, {914, 496}, {885, 496}}},
    {"setview1_napkin", 0.7f, {{275, 361}, {278, 382}, {341, 354}, {344, 371}}},
    {"setview1_tube", 0.7f, {{446, 373}, {499, 373}, {552, 373}}},
    {"setview1_ink", 0.8f, {{741, 368}, {692, 368}, {642, 368}}},
    {"setview1_dustbeen", 0.8f, {{948, 375}, {895, 375}, {842, 375}}},
}};

struct Shift {
  GoodKind kind;
  Point by;
};

// Some of these shifts work as swaps: the first plate goes from (361, 649) to (911, 389), about
// where the dustbins were, while the first dustbin goes from (948, 375) to (368, 645).
constexpr Shift kPlatesDown{kPlate, {550, -260}};
constexpr Shift kDustbinsUp{kDustbin, {-580, 270}};
constexpr Shift kKettlesUp{kKettle, {180, 130}};
constexpr Shift kPensDown{kPen, {-380, -130}};
constexpr Shift kCupsUp{kCup, {50, 140}};

// clang-format off
const std::array<std::vector<Shift>, 8> kLayouts{{
    {{kPlate, {-10, 0}}, {kShower, {10, 0}}, {kPen, {20, 0}}, {kShampoo, {40, 0}}},
    {kPlatesDown, kDustbinsUp, kCupsUp, {kShower, {-50, -130}}, {kPen, {20, 0}}, {kShampoo, {40, 0}}},
    {kKettlesUp, {kPlate, {-10, 0}}, {kShower, {0, -130}}, {kPen, {-10, 0}}, {kShampoo, {-180, -130}},
     {kCup, {30, 140}}},
    {kPlatesDown, kDustbinsUp, kKettlesUp, {kShower, {10, 0}}, {kPen, {-15, 0}}, {kShampoo, {-180, -140}}},
    {kPlatesDown, kDustbinsUp, kKettlesUp, kPensDown, {kShower, {10, 0}}, {kShampoo, {-160, -140}},
     {kSoap, {380, 130}}, {kCup, {50, 0}}},
    {kPlatesDown, kDustbinsUp, kPensDown, kCupsUp, {kShower, {220, 0}}, {kShampoo, {40, 0}}, {kSoap, {180, 0}}},
    {kPlatesDown, kDustbinsUp, kPensDown, kCupsUp, {kShower, {200, 0}}, {kSoap, {190, 0}}, {kSponge, {-580, -130}},
     {kTowel, {580, 130}}},
    {kPlatesDown, kDustbinsUp, kKettlesUp, kPensDown, {kShower, {200, -260}}, {kShampoo, {-160, -140}},
     {kSoap, {390, 130}}, {kCup, {50, 0}}, {kInk, {-190, 260}}},
}};
// clang-format on

std::string fileOf(GoodKind kind, std::string_view ending) { return std::string(kKinds[kind - 1].stem).append(ending); }

}  // namespace

std::string TableGood::copyFile() const { return fileOf(objectKind, "1.png"); }

void TableGood::setOnTable(bool there) const {
  tableObject->setVisible(there);
  tableShadow->setVisible(there);
}

void HouseholdTable::tableObjectCreate(Node& scene, const Style& style) {
  for (int i = 0; i < kKindCount; ++i) {
    const auto kind = static_cast<GoodKind>(i + 1);
    kindLayer[i] = scene.add<Layer>();
    for (Point place : kKinds[i].places) {
      place.x -= style.tableShiftX;
      Picture* shadow = createSprite(kindLayer[i], fileOf(kind, "shadow.png"), place + Point{style.shadowOffset, 0}, 1);
      Picture* object = createSprite(kindLayer[i], fileOf(kind, ".png"), place, style.objectZ);
      shadow->setScale(kKinds[i].scale);
      object->setScale(kKinds[i].scale);
      // Both games keep pointers to these elements, so the vector must not grow again once they
      // hold them.
      goods.push_back({kind, place, shadow, object});
    }
  }
}

void HouseholdTable::ObjectRandomPositionSet() {
  // The shift is set as the layer's position, not added to it. A kind that the layout leaves out
  // keeps the position it has, so a second call could mix two layouts.
  for (const Shift& shift : randomOf(kLayouts)) kindLayer[shift.kind - 1]->setPosition(shift.by);
}

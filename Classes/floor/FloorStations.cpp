// The stations and their goods. A station's z is its row, from the back wall forwards.
#include "Classes/floor/LevelScreen.h"

namespace {

using Places = std::vector<Point>;

// One row for each kind of goods, one point for each copy of it. The row's position gives the
// picture's number, counted from 1, so reordering rows changes which goods stand where.
const std::array<Places, 12> kHouseholdPlaces{{
    {{161, 443}, {153, 440}, {143, 435}},
    {{114, 426}, {108, 423}, {100, 420}},
    {{89, 417}, {83, 413}, {73, 409}},
    {{42, 398}, {49, 402}, {56, 405}},
    {{160, 405}, {156, 401}, {147, 401}},
    {{136, 394}, {127, 390}, {117, 383}},
    {{100, 375}, {96, 373}, {84, 369}},
    {{71, 359}, {63, 353}, {58, 354}},
    {{170, 370}, {159, 368}, {150, 363}},
    {{139, 348}, {129, 345}, {119, 342}},
    {{103, 342}, {96, 337}, {89, 334}},
    {{62, 312}, {62, 317}, {62, 323}},
}};

// Rows may differ in length: the first kind has two copies and the sixth has five.
const std::array<Places, 12> kProducePlaces{{
    {{310, 305}, {314, 299}},
    {{278, 284}, {269, 279}, {261, 278}},
    {{238, 272}, {244, 262}, {228, 268}},
    {{198, 270}, {186, 265}, {187, 256}, {202, 259}},
    {{223, 232}, {214, 230}, {202, 226}},
    {{241, 236}, {258, 244}, {240, 229}, {250, 233}, {263, 239}},
    {{260, 249}, {269, 252}, {281, 256}},
    {{309, 264}, {316, 266}, {313, 258}},
    {{320, 239}, {329, 240}, {321, 231}, {331, 233}},
    {{285, 223}, {304, 228}, {288, 215}, {304, 222}},
    {{246, 202}, {238, 199}, {229, 195}, {219, 192}},
    {{187, 180}, {195, 181}, {204, 185}},
}};

constexpr std::array<Point, 12> kBoxPlaces{{{458, 246},
                                            {456, 269},
                                            {479, 238},
                                            {478, 256},
                                            {477, 282},
                                            {524, 243},
                                            {519, 265},
                                            {519, 295},
                                            {503, 233},
                                            {502, 254},
                                            {500, 281},
                                            {497, 312}}};

// Pictures that share a centre, each with its own offset drawn in.
struct Pile {
  // Must match the number of pictures that exist for the pile, because putPile asks for numbers 1
  // to count.
  int count;
  Point place;
};
constexpr std::array kToyPiles{Pile{3, {772, 261}}, Pile{3, {658, 308}}, Pile{3, {664, 348}},
                               Pile{3, {761, 306}}, Pile{3, {654, 264}}, Pile{3, {763, 350}}};
// The third pile has five pictures, "level_candyview_object3_(1).png" to
// "level_candyview_object3_(5).png", all placed at (541, 175).
constexpr std::array kCandyPiles{Pile{6, {465, 148}}, Pile{5, {504, 159}}, Pile{5, {541, 175}}, Pile{6, {575, 190}},
                                 Pile{6, {505, 114}}, Pile{6, {540, 130}}, Pile{8, {584, 142}}, Pile{7, {621, 159}}};

// Adds pictures to a station's layer, and notes them as the ones that hop.
struct Stocker {
  Layer* layer;
  // A reference into the area's own list, so that what is put on the layer is at once known to
  // tapArea.
  std::vector<Node*>& hoppers;

  // Returns the picture so that the caller can also make it the hit picture or change its anchor.
  Picture* put(std::string_view file, Point place) {
    Picture* picture = createSprite(layer, file, place);
    hoppers.push_back(picture);
    return picture;
  }
  // The outer loop numbers the kinds and the inner one repeats the same file at each of that
  // kind's places.
  void putKinds(std::string_view stem, std::span<const Places> kinds) {
    for (int kind = 0; const Places& places : kinds) {
      const std::string file = numbered(stem, ++kind);
      for (const Point place : places) put(file, place);
    }
  }
  // The ending is a parameter because the candy files close a bracket after the number.
  void putPile(std::string_view stem, Pile pile, std::string_view ending = ".png") {
    for (int number = 1; number <= pile.count; ++number) put(numbered(stem, number, ending), pile.place);
  }
};

}  // namespace

// The receptionist stands at z 6, so the desk at 7 covers her lower part. The drinks get a hit
// picture but no hoppers, so they answer only while active. The weighing table belongs to no area
// and takes no taps.
void LevelScreen::createStations() {
  createFireStation();
  receptionist.create(*this);
  createSprite(this, "level_recaption.png", {308, 410}, 7);
  areas[kDrinks].hitPicture = createSprite(this, "level_Freeze.png", {779, 442}, 7);
  createHouseholdStation();
  createToyStation();
  createBoardStation();
  createProduceStation();
  createCandyStation();
  createCakeStation();
  auto* weighingLayer = addAt<Layer>(13);
  for (const auto* file : {"level_weightTAble.png", "level_weightMAchine.png"})
    createSprite(weighingLayer, file, {74, 95});
}

// The shadow, bin, cylinder and bucket share one centre because each has its offset drawn in. They
// all hop, the bin included, though the bin alone is tested for the tap.
void LevelScreen::createFireStation() {
  constexpr Point kPlace{866, 359};
  Stocker fire{addAt<Layer>(7), areas[kFire].hoppers};
  fire.put("level_fire_Shadow.png", kPlace);
  areas[kFire].hitPicture = fire.put("level_fire_Bin.png", kPlace);
  fire.put("level_fire_Cillynder.png", kPlace);
  fire.put("level_fire_Bucket.png", kPlace);
  // With the anchor at the middle of the top edge, the point given is where the sign hangs, not
  // its centre.
  fire.put("level_fire_Nosmoking.png", {894, 498})->setAnchor({0.5f, 1});
}

void LevelScreen::createHouseholdStation() {
  // These names are references to the area's hit picture, hoppers and pulsing layer, so assigning
  // to them fills the area itself. The counter bypasses the Stocker: on an idle tap it pulses with
  // the whole layer while the goods hop.
  auto& [householdCounter, householdItems, householdLayer] = areas[kHousehold];
  householdLayer = addAt<Layer>(9);
  householdCounter = createSprite(householdLayer, "level_setview_Counter.png", {92, 374});
  Stocker{householdLayer, householdItems}.putKinds("level_setview_object", kHouseholdPlaces);
}

// No pulsing layer is set here, so the table goes in through the Stocker and hops along with its
// toys.
void LevelScreen::createToyStation() {
  Stocker toys{addAt<Layer>(9), areas[kToys].hoppers};
  areas[kToys].hitPicture = toys.put("level_toy_Table.png", {711, 279});
  for (int toy = 0; const Pile pile : kToyPiles) toys.putPile(numbered("level_toy", ++toy, "_"), pile);
}

// The order of the puts is the order of drawing: table, boxes, toy, then the board over its own
// shadow. The hit picture is the board, so a tap on the table outside the board's box is not for
// this station.
void LevelScreen::createBoardStation() {
  Stocker board{addAt<Layer>(9), areas[kBoard].hoppers};
  board.put("level_boardview_table.png", {498, 311});
  for (const Point place : kBoxPlaces) board.put("level_boardview_box.png", place);
  board.put("level_boardview_Toy.png", {499, 315});
  board.put("level_boardview_board_Shadow.png", {497, 302});
  areas[kBoard].hitPicture = board.put("level_boardview_board.png", {497, 312});
}

void LevelScreen::createProduceStation() {
  auto& [produceCounter, produceItems, produceLayer] = areas[kProduce];
  produceLayer = addAt<Layer>(11);
  produceCounter = createSprite(produceLayer, "level_vegetableview_Counter.png", {251, 178});
  Stocker{produceLayer, produceItems}.putKinds("level_vegetableviewobject1_", kProducePlaces);
  // Added last so that the counter's front edge covers the feet of the goods, which were put in
  // between its two halves.
  createSprite(produceLayer, "level_vegetableview_Counter_Up.png", {251, 174});
}

// Counter and table stay still, while the box, the dustpan and the eight piles go through the
// Stocker and hop. The file name is built in two steps: the kind with "_(" after it, then the
// number within the pile with ").png".
void LevelScreen::createCandyStation() {
  constexpr Point kPlace{526, 71};
  auto& [candyCounter, candyPictures, candyLayer] = areas[kCandy];
  candyLayer = addAt<Layer>(13);
  candyCounter = createSprite(candyLayer, "level_candyview_Counter.png", kPlace);
  createSprite(candyLayer, "level_candyview_TAbale.png", kPlace);
  Stocker candy{candyLayer, candyPictures};
  candy.put("level_candyview_Box.png", kPlace);
  candy.put("level_candyview_Dustpan.png", kPlace);
  for (int kind = 0; const Pile pile : kCandyPiles) {
    candy.putPile(numbered("level_candyview_object", ++kind, "_("), pile, ").png");
  }
}

// Seven cakes share one centre, and the top piece is put last so that it lies over them.
void LevelScreen::createCakeStation() {
  Stocker cakes{addAt<Layer>(13), areas[kCakes].hoppers};
  areas[kCakes].hitPicture = cakes.put("level_cake_Table.png", {866, 107});
  cakes.putPile("level_Cake_", {7, {867, 106}});
  cakes.put("level_Cake_Up.png", {865, 105});
}

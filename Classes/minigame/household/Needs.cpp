/*
 * Holds the six needs and builds their cartoons out of timed actions. drawNeedOtherThan picks an
 * entry of kNeeds; playCartoon empties the layer, lays the window and calls the entry's act, which
 * adds the pieces and returns while their actions run on. The pieces don't signal one another:
 * they keep step because their delays and lengths add up to the same moments. A change to one time
 * therefore has to be carried into the others, and into the entry's seconds, after which the phase
 * hides the layer.
 */
#include "Classes/minigame/household/Needs.h"

#include "Classes/toolkit/KxSkeletonSprite.h"

namespace {

Picture* createClear(Node* stage, std::string_view file, Point place, int z = 0) {
  Picture* piece = createSprite(stage, file, place, z);
  piece->setOpacity(kClear);
  return piece;
}

Skeleton* createBaby(Node* stage, std::string_view clip) {
  Skeleton* baby = createSkeleton(stage, "DressUp_Baby", {512, 64}, {0.8f, 0.8f});
  baby->setClip(clip, true);
  return baby;
}

struct Foam {
  std::string_view bone;
  Point offset;
};
constexpr std::string_view kHair = "Hair";
constexpr std::string_view kChest = "Soap_Bubbles";
constexpr std::array<Foam, 24> kFoams{{
    {kHair, {0, -10}},     {kHair, {-40, -10}},  {kHair, {-20, -50}}, {kHair, {-40, -50}}, {kHair, {-90, -40}},
    {kHair, {-90, -70}},   {kHair, {40, -10}},   {kHair, {20, -50}},  {kHair, {80, -40}},  {kHair, {80, -70}},
    {kHair, {-50, -200}},  {kHair, {50, -200}},  {kChest, {50, 0}},   {kChest, {-60, 0}},  {kChest, {0, 0}},
    {kHair, {-100, -120}}, {kHair, {-90, -170}}, {kHair, {0, -120}},  {kHair, {0, -100}},  {kHair, {80, -100}},
    {kHair, {90, -170}},   {kHair, {90, -130}},  {kHair, {0, -200}},  {kChest, {90, 0}},
}};

void lather(Skeleton* baby) {
  int count = 0;
  for (const Foam& foam : kFoams) {
    auto* soapFoam = KxSkeletonSprite::create("Setview2_soapfoam (2).png", baby);
    soapFoam->setOpacity(kClear);
    soapFoam->CanUpdateScaling(false);
    soapFoam->AttachBone(foam.bone, foam.offset);
    // The bubbles start 0.1 s apart, from 0.1 s to 2.4 s. The last is gone by 2.4 + 1 + 1.3 + 2 =
    // 6.7 s at the latest, within the 7 s that kNeeds gives this cartoon.
    soapFoam->run(sequence(delay(++count * 0.1f), fadeIn(1), delay(1.3f), fadeOut(randomReal(1, 2))));
  }
}

void takeAShower(Node* stage) {
  lather(createBaby(stage, "Soap"));
  constexpr Point kRest{680, 509}, kRaised{641, 532};
  Picture* popupShower = createSprite(stage, "Setview2_popupshower.png", kRest);
  popupShower->setMirrored(true);
  popupShower->run(sequence(delay(3.1f), rotateTo(0.2f, -30), moveTo(0.4f, kRaised), moveTo(1.1f, {477, 560}),
                            moveTo(1.1f, kRaised), rotateTo(0.4f, 0), moveTo(0.4f, kRest)));
  // A child of the shower head, so the water travels with it. It runs from 3.1 s, when the head
  // starts to tilt, to 6.5 s, during the head's last move, which ends at 6.7 s.
  auto* showerParticle = popupShower->add<Particles>("my_Shower.plist");
  showerParticle->setPosition(popupShower->size().centre() + Point{-40, 7});
  showerParticle->setScaleX(-1);
  showerParticle->setVisible(false);
  showerParticle->run(sequence(delay(3.1f), show(), delay(3.4f), hide()));
}

struct Piece {
  Point place;
  int z;
};

// The pictures stem1.png, stem2.png and so on.
template <std::size_t count>
std::array<Picture*, count> createPieces(Node* stage, std::string_view stem, const std::array<Piece, count>& pieces) {
  std::array<Picture*, count> pictures{};
  for (std::size_t i = 0; i < count; ++i) {
    // The files count from 1 and the array from 0, so the first entry loads stem1.png. Callers
    // unpack the result by position: reordering a table of pieces would give their names other
    // pictures.
    pictures[i] = createSprite(stage, numbered(stem, i + 1), pieces[i].place, pieces[i].z);
  }
  return pictures;
}

constexpr Point kPenRest{385, 435};
constexpr std::array<Piece, 9> kLetterPieces{{{{364, 336}, 3},
                                              {{543, 412}, 2},
                                              {{385, 361}, 3},
                                              {kPenRest, 3},
                                              {{385, 361}, 3},
                                              {{338, 335}, 3},
                                              {{324, 350}, 3},
                                              {{466, 439}, 2},
                                              {{466, 419}, 2}}};

void writeALetter(Node* stage) {
  const auto [blotter, paper, potMouth, pen, pot, cap, blot, firstLine, secondLine] =
      createPieces(stage, "setview2_popupanim2_", kLetterPieces);
  const auto writeTo = [](Point end) {
    // Four wags of 0.4 s fill the 1.6 s of the move, so the pen wags along the whole line.
    return together(repeat(sequence(rotateTo(0.2f, -10), rotateTo(0.2f, 10)), 4), moveTo(1.6f, end));
  };
  // The tilt ends at 1 s, the two dips at 1.8 s and the move to the paper at 2.1 s. The first line
  // then takes until 3.7 s and the second from 3.75 s to 5.35 s, shortly before the cartoon closes
  // at 5.6 s.
  pen->run(sequence(delay(0.8f), rotateTo(0.2f, 50),
                    repeat(sequence(moveTo(0.2f, {385, 395}), moveTo(0.2f, kPenRest)), 2),
                    together(rotateTo(0.3f, 0), moveTo(0.3f, {450, 460})), writeTo({500, 460}),
                    moveTo(0.05f, {450, 440}), writeTo({500, 440})));
  for (const auto& [line, start] : {std::pair{firstLine, 2.1f}, {secondLine, 3.7f}}) {
    // With the anchor at its left end, a line grows to the right from a fixed start. Its start
    // time and its 1.6 s match the pen's stroke, so the ink seems to follow the pen.
    line->setAnchor({0, 0.5f});
    line->setScale(0);
    line->run(sequence(delay(start), scaleTo(1.6f, 1)));
  }
}

constexpr std::array<Point, 25> kDrops{
    {{435, 429}, {446, 457}, {463, 436}, {469, 472}, {484, 452}, {497, 478}, {505, 448}, {521, 475}, {544, 474},
     {531, 450}, {568, 470}, {556, 447}, {581, 451}, {444, 404}, {472, 409}, {495, 423}, {519, 419}, {545, 429},
     {574, 419}, {586, 393}, {550, 392}, {571, 364}, {500, 392}, {517, 390}, {510, 370}}};

// Each of the towel's two rounds takes every other drop away.
void dryTheFace(Node* stage) {
  constexpr Point kDrip{0, 35}, kTowelRest{656, 331};
  int count = 0;
  for (const Point start : kDrops) {
    Picture* drop = createSprite(stage, "Setview2_drop.png", start);
    // The first slide covers 35 and the later ones 70, since the drop comes back 35 above its
    // start. The duration is drawn once for a drop and kept by its loop, so the drops fall out of
    // step with one another.
    drop->run(forever(
        sequence(moveTo(randomReal(1.8f, 2.5f), start - kDrip), fadeOut(0.5f), place(start + kDrip), fadeIn(0.3f))));
    // Runs beside the endless loop and hides the drop instead of fading it, because the loop's
    // next fadeIn would bring a faded drop back. Even drops go at 1.5 s and odd ones at 3 s,
    // within the towel's rounds of 0.4 to 1.82 s and 1.82 to 3.24 s.
    drop->run(sequence(delay(++count % 2 == 0 ? 1.5f : 3), hide()));
  }
  Action round = sequence(moveTo(0.1f, {569, 314}), moveTo(0.33f, {446, 308}), moveTo(0.33f, {467, 409}),
                          moveTo(0.33f, {562, 402}), moveTo(0.33f, {566, 319}));
  createSprite(stage, "SetView2_towel.png", kTowelRest)
      ->run(sequence(delay(0.4f), repeat(std::move(round), 2), moveTo(0.33f, kTowelRest)));
}

void creamTheFace(Node* stage) {
  constexpr Point kTubeRest{357, 330};
  // With a wait of 5 s a piece is full at 5.5 s, starts to fade at 6 s and is gone at 6.5 s.
  const auto showAfter = [](float wait) { return sequence(delay(wait), fadeIn(0.5f), delay(0.5f), fadeOut(0.5f)); };
  for (const auto& [cheek, turn] : {std::pair{Point{465, 372}, 0}, {{559, 368}, 30}}) {
    Picture* tubeUse = createClear(stage, "Setview2_Tube_Use_01..png", cheek);
    tubeUse->setRotation(turn);
    tubeUse->run(showAfter(5));
  }
  createClear(stage, "Setview2Cream-spread.png", {509, 387})->run(showAfter(5.7f));
  // The towel is back at its rest at 3.57 s, so the tube sets off at 3.6 s with the face free.
  // Both parts are started together, and these delays alone keep them in order.
  createSprite(stage, "Setview2_popuptube.png", kTubeRest)
      ->run(sequence(delay(3.6f), moveTo(0.35f, {409, 359}), moveTo(0.5f, {446, 368}), moveTo(0.7f, {497, 363}),
                     moveTo(0.7f, {529, 360}), moveTo(0.2f, kTubeRest)));
}

void careForAFace(Node* stage) {
  createBaby(stage, "Idle");
  dryTheFace(stage);
  creamTheFace(stage);
}

constexpr std::array<Piece, 9> kLitterPieces{{{{495, 316}, 1},
                                              {{577, 295}, 1},
                                              {{523, 263}, 1},
                                              {{435, 288}, 1},
                                              {{581, 370}, 1},
                                              {{434, 297}, 2},
                                              {{522, 273}, 2},
                                              {{575, 372}, 1},
                                              {{575, 372}, 2}}};

void binTheEmpties(Node* stage) {
  const auto [rug, binShadow, secondShadow, firstShadow, binMouth, first, second, openBin, shutBin] =
      createPieces(stage, "setview2dustbinitem_", kLitterPieces);
  const auto toss = [](Node* bottle, Node* shadow, float wait) {
    // The shadow vanishes at the moment the bottle takes off. Half a second later the bottle
    // reaches the bin and is shrunk to nothing there.
    shadow->run(sequence(delay(wait), fadeOut(0)));
    bottle->run(sequence(delay(wait), jumpTo(0.5f, {575, 395}, 50, 1), scaleTo(0, 0)));
  };
  toss(first, firstShadow, 0.5f);
  toss(second, secondShadow, 2.5f);
  const auto clapTwice = [](Node* bin, std::uint8_t atRest, std::uint8_t inClap) {
    bin->setOpacity(atRest);
    // The claps last from 1 s to 1.2 s and from 3 s to 3.2 s, just as the bottles thrown at 0.5 s
    // and 2.5 s land. The two pictures of the bin get opposite opacities, so one shows while the
    // other is clear.
    bin->run(sequence(delay(1), repeat(sequence(fadeTo(0, inClap), delay(0.2f), fadeTo(0, atRest), delay(1.8f)), 2)));
  };
  clapTwice(openBin, kOpaque, kClear);
  clapTwice(shutBin, kClear, kOpaque);
}

constexpr std::array<Piece, 4> kTeaPieces{{{{544, 326}, 0}, {{551, 353}, 0}, {{494, 357}, 0}, {{547, 401}, 0}}};

void pourTea(Node* stage) {
  const auto [tray, cup, kettle, tea] = createPieces(stage, "setview2_teaitem", kTeaPieces);
  // The kettle turns about this point on its lower edge, and its place is measured there too.
  kettle->setAnchor({0.7f, 0});
  kettle->setRotation(-10);
  kettle->run(sequence(delay(0.7f), together(rotateTo(0.5f, 15), moveTo(0.5f, {480, 390}))));
  tea->setOpacity(kClear);
  // The shimmer runs unseen from the start. It changes scale and rotation but not opacity, so it
  // can run beside the action that shows the tea at 1.3 s, 0.1 s after the kettle has finished
  // tilting.
  tea->run(forever(
      sequence(together(scaleTo(0.2f, 1.05f), rotateTo(0.2f, 2)), together(scaleTo(0.2f, 1), rotateTo(0.2f, 0)))));
  tea->run(sequence(delay(1.3f), fadeIn(0)));
}

constexpr std::array<Point, 4> kPlateFoams{{{470, 390}, {484, 411}, {527, 415}, {581, 398}}};

void washUp(Node* stage) {
  createSprite(stage, "SetView1plate.png", {524, 392});
  for (const Point spot : kPlateFoams) {
    Picture* plateFoam = createClear(stage, "SetView1foam.png", spot);
    plateFoam->setMirrored(spot == kPlateFoams.back());
    const float wait = randomReal(0.8f, 1.2f);
    // The foam is full somewhere between 1.8 s and 3.2 s, well before the cartoon closes at 4.8 s.
    plateFoam->run(sequence(delay(wait), fadeIn(randomReal(1, 2))));
  }
  createSprite(stage, "SetView1sponge.png", {591, 406})
      ->run(forever(sequence(moveTo(0.8f, {462, 410}), moveTo(0.8f, {598, 408}))));
}

constexpr std::array kNeeds{
    Need{{{{kShower, "setview2_shower.png"}, {kSoap, "setview2_soap.png"}}}, "001.mp3", 7, takeAShower},
    Need{{{{kInk, "setview2_ink.png"}, {kPen, "setview2_pan.png"}}}, "002.mp3", 5.6f, writeALetter},
    Need{{{{kTube, "Setview2_popuptube.png"}, {kTowel, "setview2_napkin.png"}}}, "003.mp3", 10, careForAFace},
    Need{{{{kDustbin, "setview2_dustbeen.png"}, {kShampoo, "setview2_shampoo.png"}}}, "004.mp3", 4, binTheEmpties},
    Need{{{{kKettle, "setview2_catel.png"}, {kCup, "setview2_cup.png"}}}, "005.mp3", 4, pourTea},
    Need{{{{kSponge, "setview2_knitting.png"}, {kPlate, "setview2_book.png"}}},
         "006.mp3",
         4.8f,
         washUp,
         "Sponge rub.mp3"},
};

}  // namespace

// An earlier result is recognised by its address, which works because the result refers to an
// entry of the constant table and stays valid. With null the loop runs just once, as `need` starts
// out equal to it. The table needs at least two entries, or the loop would not end.
const Need& drawNeedOtherThan(const Need* last) {
  const Need* need = last;
  while (need == last) need = &kNeeds[randomBelow(kNeeds.size())];
  return *need;
}

// The children are taken from the end until none is left, instead of being walked through, because
// removing one changes the list.
void playCartoon(const Need& need, Layer& cartoonLayer) {
  while (!cartoonLayer.children().empty()) cartoonLayer.children().back()->removeFromParent();
  createSprite(&cartoonLayer, "Complete_PopupBg.png", kWindowCentre)->setScaleX(1.2f);
  createSprite(&cartoonLayer, "setview2_animpopup.png", kWindowCentre);
  need.act(&cartoonLayer);
}

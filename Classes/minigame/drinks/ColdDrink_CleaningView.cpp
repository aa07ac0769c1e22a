/*
 * Builds the dirty machine, the shop girl and the tool tray, and speaks the prompts. Every drop
 * and bubble is created at the start but clear, so the steps in CleaningTools.cpp only change
 * opacities and never create pieces. Bubbles and dust points are given as trails, which pointsOf()
 * spreads into single places. The tools' opacity tells which step is running: only the spray
 * bottle starts opaque, and Entry_Sound() picks its prompt by the tool that is tappable.
 */
#include "Classes/minigame/drinks/ColdDrink_CleaningView.h"

#include "Classes/minigame/Praise.h"
#include "Classes/minigame/drinks/Drinks.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "ColdDrink_CleaningView",
    .openingLineDelay = 0.7f,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.8f, 1.3f},
    .back = {.x = 61 - 123.2f, .narrow = false},
    .boardDelay = 3,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

constexpr Point kMachinePlace{685, 417};

// Each row is one x and three heights: the first drink stands at 528, its sign below at 463 and
// its price above at 583.
constexpr std::array<DrinkPlace, kDrinks> kDrinkSlots{{{576, 528, 463, 583},
                                                       {655, 528, 463, 583},
                                                       {733, 528, 463, 583},
                                                       {576, 381, 321, 436},
                                                       {652, 381, 321, 436},
                                                       {731, 381, 321, 436},
                                                       {584, 238, 178, 293},
                                                       {654, 238, 178, 293},
                                                       {731, 238, 178, 293}}};

// The default z of 6 puts a drop below the bubbles, which are at 7.
struct Drop {
  int picture;
  Point place;
  Point scale;
  float rotation = 0;
  int z = 6;
};
// The spray step ends when every drop is opaque, so each one must lie where the spray can reach
// it.
constexpr std::array<Drop, 16> kDrops{{
    {0, {554, 448}, {1.34f, 1.14f}},
    {1, {779, 223}, {1.36f, 1.24f}},
    {2, {580, 190}, {1.33f, 1.39f}},
    {2, {736, 631}, {0.5f, 0.5f}, 28},
    {2, {800, 347}, {0.5f, 0.5f}, 28},
    {2, {870, 429}, {0.5f, 0.5f}, 28},
    {3, {640, 638}, {1.48f, 1.3f}},
    {3, {851, 505}, {1.27f, 1.3f}},
    {4, {502, 603}, {1.35f, 1.17f}},
    {4, {639, 353}, {1.35f, 1.17f}},
    {0, {813, 607}, {0.5f, 0.5f}},
    {2, {728, 523}, {0.6f, 0.6f}, -90},
    {1, {648, 516}, {0.7f, 0.7f}, 342},
    {5, {739, 325}, {1, 1}, 0, 5},
    {5, {515, 316}, {1, 1}, 0, 5},
    {5, {792, 463}, {1, 1}, 0, 5},
}};

// So many points, spread evenly along a path over the machine's front.
struct Trail {
  int count;
  std::vector<Point> corners;
};

// The counts add up to 81. All of them must be foamed to end the sponge step, and kBubblesToWipe
// must not exceed the total, or the towel step could not end.
const std::vector<Trail> kBubbleTrails{
    {7, {{497, 663}, {864, 657}}},
    {7, {{487, 621}, {881, 612}}},
    {7, {{482, 576}, {887, 567}}},
    {11, {{482, 540}, {486, 196}, {565, 193}}},
    {1, {{561, 543}}},
    {5, {{652, 533}, {888, 520}}},
    {10, {{571, 496}, {571, 240}, {625, 186}, {686, 183}}},
    {8, {{657, 495}, {650, 240}, {718, 228}}},
    {10, {{731, 504}, {738, 270}, {778, 186}}},
    {15, {{818, 497}, {886, 460}, {812, 410}, {886, 360}, {812, 310}, {886, 260}, {812, 220}, {846, 186}}},
};

// The counts must add up to kSamplePoints, now 269. LevelComplete() waits for that many wiped
// points, so with fewer the game would never finish.
const std::vector<Trail> kSampleTrails{
    {17, {{468, 670}, {456, 260}, {470, 190}, {547, 181}}},
    {14, {{496, 682}, {901, 667}}},
    {15, {{490, 649}, {912, 641}}},
    {16, {{485, 618}, {919, 587}}},
    {35, {{482, 585}, {500, 200}, {600, 180}, {918, 180}, {923, 554}}},
    {93,
     {{512, 592},
      {890, 570},
      {890, 548},
      {516, 552},
      {516, 520},
      {890, 520},
      {890, 490},
      {516, 490},
      {516, 460},
      {890, 460},
      {890, 430},
      {520, 430},
      {520, 402},
      {879, 398}}},
    {16, {{528, 381}, {530, 210}, {859, 212}}},
    {28, {{882, 370}, {884, 243}, {558, 246}, {558, 378}, {849, 370}}},
    {20,
     {{588, 357},
      {588, 280},
      {624, 280},
      {624, 350},
      {660, 350},
      {660, 280},
      {695, 280},
      {695, 350},
      {731, 350},
      {731, 280}}},
    {15, {{737, 369}, {765, 340}, {850, 340}, {850, 275}, {765, 275}, {765, 305}, {797, 298}}},
};

// Walks the legs, taking each one's length off until the rest fits. With corners (0, 0), (10, 0),
// (10, 20) and length 15, the first leg leaves 5 and the point is (10, 5). A length at or past the
// end gives the last corner. There must be at least one corner.
Point pointAlong(std::span<const Point> corners, float length) {
  for (; corners.size() > 1; corners = corners.subspan(1)) {
    const float leg = distance(corners[0], corners[1]);
    // The strict comparison passes over a leg of length 0, so there is no division by zero.
    if (length < leg) return lerp(corners[0], corners[1], length / leg);
    length -= leg;
  }
  return corners.back();
}

std::vector<Point> pointsOf(const std::vector<Trail>& trails) {
  std::vector<Point> points;
  for (const auto& [count, corners] : trails) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += distance(corners[i - 1], corners[i]);
    // Both ends get a point, so there are count - 1 gaps: the first bubble trail is about 367
    // long, and its 7 points are about 61 apart. The last corner is added separately, which puts
    // the end exactly in place and lets a count of 1 skip the loop and its division by zero.
    for (int i = 0; i < count - 1; ++i) points.push_back(pointAlong(corners, length * i / (count - 1)));
    points.push_back(corners.back());
  }
  return points;
}

}  // namespace

ColdDrink_CleaningView::ColdDrink_CleaningView() : MiniGame(kFrame) {}

void ColdDrink_CleaningView::CreateAll() {
  background = createSprite(this, "ColdDrink_bg_ipad.png", kWindowCentre);
  cd_prtcl = addAt<ParticleSetup>(kOverlayZ);
  cd_hint = addAt<HintAnimation>(kOverlayZ);
  createMachine();
  createFoamAndWater();
  shopGirl = ShopGirl::create(*this, *this, ShopGirl::Idling::Steady, {188, 153}, {0.5f, 0.5f}, 9);
  createSprite(shopGirl, "Shadow..png", {0, 20}, -1);
  shopGirl->idleAfter(0.05f);
  createTray();
  nozzleProbe = createSprite(this, "fire.png", kParked, -1);
  // The points are laid now, but the dust itself is drawn by takeTowel(). Until then dustOverlay
  // shows the dirt.
  dust.emplace(*this, kSamplePoints).placeDots(pointsOf(kSampleTrails));
}

void ColdDrink_CleaningView::createMachine() {
  createSprite(this, "cd_Freez-Shadow.png", {739, 211});
  createSprite(this, "CD_Freez.png", kMachinePlace);
  createCreditDisplay(this, "Ebrima", {855, 561});
  // Nine different numbers from 1 to 9 are all of them in random order, so each drink stands in
  // the machine once.
  const std::vector<int> drinkNumbers = dealDistinct(kDrinks, 1, kDrinks);
  for (int slot = 0; slot < kDrinks; ++slot) stockDrink(this, drinkNumbers[slot], kDrinkSlots[slot], 1.4f);
  // Placed exactly on the freezer picture, so that the dirt lines up with it.
  dustOverlay = createSprite(this, "cd_Dust.png", kMachinePlace);
}

void ColdDrink_CleaningView::createFoamAndWater() {
  for (const Point place : pointsOf(kBubbleTrails)) {
    bubbles.push_back(createSprite(this, "cd_Bubble.png", place, 7));
    // Clear pieces are what soak() starts from.
    bubbles.back()->setOpacity(kClear);
  }
  for (const Drop& drop : kDrops) {
    drops.push_back(createSprite(this, numbered("cd_water", drop.picture), drop.place, drop.z));
    drops.back()->setScale(drop.scale.x, drop.scale.y);
    drops.back()->setRotation(drop.rotation);
    drops.back()->setOpacity(kClear);
  }
}

// Tools and effects are children of the tray, so endStep() moves them all by moving one layer.
// Their home places are therefore measured from the tray.
void ColdDrink_CleaningView::createTray() {
  toolTray = addAt<Layer>(10);
  createSprite(toolTray, "cd_Plate.png", {190, 180});
  foamEffect = toolTray->add<Particles>("effect_paomo.plist");
  sponge = createSprite(toolTray, "cd_Sponge.png", kSpongeHome);
  sprayBottle = createSprite(toolTray, "Cd_Sprey-2.png", kSprayHome);
  sprayEffect = toolTray->addAt<Particles>(100, "effect_penhu.plist");
  sprayEffect->setScaleX(-1);
  towel = createSprite(toolTray, "cd_Towel-1.png", kTowelHome);
  towelInHand = createSprite(toolTray, "cd_Towel-2.png", kTowelHome, 100);
  towelInHand->setVisible(false);
  // The effects must be silent until beginStroke() restarts the one in use.
  for (Particles* effect : {foamEffect, sprayEffect}) effect->stop();
  // A clear tool cannot be taken. endStep() fades each one in when its turn comes.
  for (Picture* tool : {sponge, towel}) tool->setOpacity(kClear);
}

void ColdDrink_CleaningView::Start_Vocal() {
  say("Aww The machine looks so dirty,let's clean it.mp3");
  scheduleOnce(&ColdDrink_CleaningView::Entry_Sound, 4.05f);
}

void ColdDrink_CleaningView::Entry_Sound() {
  // Stops the earlier voice first, so that the prompt does not talk over it.
  audio().stop(voiceId);
  for (const auto& [tool, prompt] : {std::pair{sprayBottle, "First Prinkle Some Water.mp3"},
                                     {sponge, "Apply some Soap.mp3"},
                                     {towel, "Now wipe it.mp3"}}) {
    // The tool is looked up and not passed in, so the opening timer and endStep() can share this
    // method. If no tool is tappable, nothing is said.
    if (isTappable(tool)) return say(prompt);
  }
}

void ColdDrink_CleaningView::ToolEntry() { audio().play("tool entry.mp3"); }

void ColdDrink_CleaningView::Appreciation() { interruptWith(randomOf(kSevenPraises)); }

void ColdDrink_CleaningView::HappyAnimation() {
  // Idling is stopped before the laugh or clap, and starts again after the time that laughOrClap()
  // returns.
  shopGirl->stopIdling();
  shopGirl->idleAfter(shopGirl->laughOrClap({"Idle"}));
}

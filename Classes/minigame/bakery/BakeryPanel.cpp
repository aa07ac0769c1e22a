/*
 * Runs the side panel where the child picks icing, cup and toppings. panelCreate builds the
 * thumbnails, arrows and tool buttons; after that currentTool and currentPage decide what is
 * shown, and turnToPage brings the pictures into line with them. A touched thumbnail goes from
 * touchThumbPanel to chechBondingBox, which changes the cake through applyItem and ticks the tool
 * off through markToolUsed. Once all three tools have been used, the finish button appears.
 */
#include "Classes/minigame/bakery/CupCakeVIew.h"

namespace {

// The thumbnails' places, a page to a line.
// clang-format off
constexpr auto kIcingPlaces = std::to_array<Point>({
    {756, 589}, {758, 467}, {755, 331}, {757, 190},
    {756, 589}, {755, 463}, {758, 325}, {756, 200},
    {756, 589}, {756, 442}});
constexpr auto kCupPlaces = std::to_array<Point>({
    {744, 570}, {744, 390}, {744, 202},
    {744, 570}, {744, 390}, {744, 202},
    {744, 570}, {744, 390}, {744, 202},
    {744, 570}, {744, 390}});
// The length of a list is also the number of pictures that createThumbnails asks for, so a new
// place needs a picture with the next number.
constexpr auto kToppingPlaces = std::to_array<Point>({
    {753, 580}, {752, 444}, {757, 318}, {757, 183},
    {757, 586}, {721, 469}, {755, 342}, {736, 196},
    {737, 588}, {760, 472}, {749, 362}, {747, 209},
    {751, 588}, {753, 452}, {755, 323}, {766, 192},
    {757, 580}, {750, 467}, {752, 320}, {753, 182},
    {765, 583}, {759, 466}});
// clang-format on

constexpr std::array<std::string_view, 3> kIcingPrompts{"It's time for Icing.mp3", "Select Your favorite Icing.mp3",
                                                        "It's time to decorate the cup cake.mp3"};

struct ToolLayout {
  Point button;
  std::span<const Point> places;
  int perPage;
  Point burst;

  // Indexes count from 0 and pages from 1. With four to a page, index 3 gives 3 / 4 + 1 = 1 and
  // index 4 gives page 2; the ten icings end on page 9 / 4 + 1 = 3. lastPage needs at least one
  // place, because size() - 1 would wrap round.
  int pageOf(std::size_t index) const { return static_cast<int>(index) / perPage + 1; }
  int lastPage() const { return pageOf(places.size() - 1); }
};

constexpr std::array kTools{
    ToolLayout{{918, 555}, kIcingPlaces, 4, {282, 386}},
    ToolLayout{{918, 386}, kCupPlaces, 3, {289, 232}},
    ToolLayout{{918, 213}, kToppingPlaces, 4, {289, 316}},
};

// Tools count from 1, and the entries of kTools must stand in the order of the tool numbers.
const ToolLayout& layoutOf(int tool) { return kTools[tool - 1]; }

constexpr std::uint8_t kDimmed = 150;

// Marks the current tool and the last choice.
void wobble(Node* picture) { picture->run(forever(sequence(rotateTo(0.3f, 5), rotateTo(0.3f, -5)))); }

void stopWobbling(Node* picture) {
  picture->stopActions();
  picture->setRotation(0);
}

// The main layer is narrowed already, so the panel's pictures come to rest at full width.
void pulseOnce(Node* picture) { picture->run(pulse(0.2f, {1, 1}), kPulseTag); }

}  // namespace

void CupCakeVIew::panelCreate() {
  audio().play("tool entry.mp3");
  thumbLayer = mainLayer->addAt<Layer>(20);
  toolLayer = mainLayer->addAt<Layer>(20);
  // Places inside the two layers are relative to this shift: the panel picture at x 932 stands at
  // 1033.2 in the main layer.
  for (Layer* side : {thumbLayer, toolLayer}) side->setPosition({101.2f, 0});
  createSprite(toolLayer, "cupcakeview_Panel.png", {932, 376});
  thumbPanel = createSprite(thumbLayer, "cupcakeview_Panel.png", {765, 376});
  upArrow = createSprite(thumbLayer, "cupcakeview_PanelUp.png", {758, 693});
  downArrow = createSprite(thumbLayer, "cupcakeview_PanelDown.png", {758, 70});
  for (const int tool : {kIcing, kCup, kTopping}) createThumbnails(tool);
  createToolButtons();
  wobble(kit(currentTool).button);
  // Comes last, since it sets the arrows and scales the thumbnails made above.
  turnToPage(1);
}

void CupCakeVIew::createThumbnails(int tool) {
  const std::string stem = numbered("cupcakeview_thumb", tool, "_");
  // The order of creation carries meaning: the position in thumbnails gives the page, and that
  // position plus 1 gives the item number in the picture names.
  for (int item = 1; const Point place : layoutOf(tool).places) {
    Picture* thumbnail = createSprite(thumbLayer, numbered(stem, item++), place);
    thumbnail->setTag(tool);
    kit(tool).thumbnails.push_back(thumbnail);
  }
}

void CupCakeVIew::createToolButtons() {
  for (const ToolLayout& layout : kTools) createSprite(toolLayer, "cupcake_panelbackButton.png", layout.button);
  for (const int tool : {kIcing, kCup, kTopping}) {
    const Point place = layoutOf(tool).button;
    kit(tool).button = createSprite(toolLayer, numbered("cupcakeview_mainpanelitem_", tool), place);
    // The tag carries the tool number back to touchToolButtons.
    kit(tool).button->setTag(tool);
    kit(tool).tick = createSprite(toolLayer, "cupcake_Rightmark.png", place + Point{10, -10});
    kit(tool).tick->setVisible(false);
  }
}

void CupCakeVIew::whichThumbVisible() {
  for (const int tool : {kIcing, kCup, kTopping}) {
    for (std::size_t index = 0; Picture * thumbnail : kit(tool).thumbnails) {
      const int page = layoutOf(tool).pageOf(index++);
      // Thumbnails of other tools and pages stay in place at scale 0, where chechBondingBox passes
      // over them because they are not shown.
      thumbnail->setScale(tool == currentTool && page == currentPage ? 1 : 0);
    }
  }
}

void CupCakeVIew::turnToPage(int page) {
  currentPage = page;
  // Dimming is also the guard on the page number, which is not checked here: touchArrows skips an
  // arrow that is not tappable, so it cannot ask for page 0 or for one past the last.
  upArrow->setOpacity(page == 1 ? kDimmed : kTappable);
  downArrow->setOpacity(page == layoutOf(currentTool).lastPage() ? kDimmed : kTappable);
  whichThumbVisible();
}

void CupCakeVIew::MainToolBtnsClick(int tool) {
  // Touching the current tool keeps its page and does not start a second wobble on top of the
  // first.
  if (tool == currentTool) return;
  // Must come before currentTool changes, while it still names the old button.
  stopWobbling(kit(currentTool).button);
  currentTool = tool;
  wobble(kit(tool).button);
  turnToPage(1);
}

void CupCakeVIew::touchArrows(const Touch& touch) {
  for (Picture* arrow : {downArrow, upArrow}) {
    // An arrow that is still pulsing is skipped too, so quick taps do not race through the pages.
    if (!isTouched(arrow, touch) || isBusy(arrow) || !isTappable(arrow)) continue;
    arrow == downArrow ? Tap_Sound() : TapSound();
    pulseOnce(arrow);
    turnToPage(currentPage + (arrow == downArrow ? 1 : -1));
  }
}

void CupCakeVIew::touchToolButtons(const Touch& touch) {
  const auto touched = std::ranges::find_if(toolKits, [&](const ToolKit& one) { return isTouched(one.button, touch); });
  if (touched == toolKits.end()) return;
  TapSound();
  MainToolBtnsClick(touched->button->tag());
  if (!voiceBusy.take()) return;
  // The prompt is chosen after MainToolBtnsClick, so it speaks of the tool just selected.
  audio().play(currentTool == kIcing ? randomOf(kIcingPrompts)
               : currentTool == kCup ? "Select Your Favorite Design of cup.mp3"
                                     : "Select Your Favorite topings.mp3");
}

void CupCakeVIew::touchThumbPanel(const Touch& touch) {
  if (!isTouched(thumbPanel, touch)) return;
  // With input off, the lift of the finger that holds a topping would go unheard.
  if (heldTopping) onTouchesEnded(touch);
  holdInputFor(0.5f);
  chechBondingBox(touch);
}

void CupCakeVIew::chechBondingBox(const Touch& touch) {
  // The last choice may belong to another tool, so the thumbnails of all the tools are stilled.
  for (const ToolKit& one : toolKits) std::ranges::for_each(one.thumbnails, stopWobbling);
  for (int item = 0; Picture * thumbnail : kit(currentTool).thumbnails) {
    // Counts hidden thumbnails as well, so the first icing on page 2 is item 5 and gets the fifth
    // picture.
    ++item;
    if (!thumbnail->isShown() || !isTouched(thumbnail, touch)) continue;
    markToolUsed();
    pulseOnce(thumbnail);
    wobble(thumbnail);
    applyItem(item);
    par_cupcakeview->ResetParticle(Burst::ToolComplete, layoutOf(currentTool).burst, 0.2f, false);
    sparkleSound();
    appre();
    cheerIfFree();
  }
}

void CupCakeVIew::markToolUsed() {
  kit(currentTool).toolUsed = true;
  kit(currentTool).tick->setVisible(true);
  // finishShown lets the button appear once. Without it, a thumbnail touched after tapFinishButton
  // has hidden the button would bring it back.
  if (finishShown || !std::ranges::all_of(toolKits, &ToolKit::toolUsed)) return;
  finishShown = true;
  finishButton->setVisible(true);
}

void CupCakeVIew::applyItem(int item) {
  if (currentTool == kIcing) {
    // The first icing replaces the plain cake with the cream picture; later ones change that
    // picture.
    cakeSprite->setVisible(false);
    creamSprite->setVisible(true);
    creamSprite->setPicture(numbered("cupcakeview_Cream_", item));
  } else if (currentTool == kCup) {
    cakeCup->setPicture(numbered("cupcakeview_Cup_", item));
  } else {
    // Unlike icing and cup, a topping is added to those already there.
    decorationItemCreate(item);
  }
}

void CupCakeVIew::sparkleSound() { audio().play(numbered("Tap Button (Panel 2) (", randomInt(1, 2), ").mp3")); }

/*
 * Runs a pop-up that is found again by its tag. openFrom hangs it on the language button's parent,
 * and closeOver looks among the children of the scene it is given, so both must mean the same
 * node. Taps on its buttons meet in Button_TouchMethod: a flag stores the choice and rebuilds the
 * home screen, while the close button only takes the pop-up away.
 */
#include "Classes/shell/LanguageSelection.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Mainscreen.h"

namespace {

constexpr int kPopupTag = 2001;
constexpr int kPopupZ = 10000000;
// The flags use 0 to 10 as their tags, so these two have to stay outside that range.
constexpr int kBackgroundTag = 1000;
constexpr int kCloseTag = 1001;

constexpr int kFlags = 11;
constexpr std::array<float, 4> kColumns{269, 440, 605, 765};
constexpr std::array<float, 3> kRows{594, 393, 201};

}  // namespace

void LanguageSelection::openFrom(Node* languageButton) {
  TapSound();
  ScaleInOutEffectOnce1(languageButton);
  demoClass::QIVPromotion_HideMoreButton();
  Node& scene = *languageButton->parent();
  if (scene.childByTag(kPopupTag)) return;
  auto* popup = scene.addAt<LanguageSelection>(kPopupZ);
  popup->setTag(kPopupTag);
  popup->setScaleX(BTN_ScaleX);
}

bool LanguageSelection::closeOver(Node& scene) {
  // The cast relies on kPopupTag being given to a LanguageSelection and to no other child.
  auto* popup = static_cast<LanguageSelection*>(scene.childByTag(kPopupTag));
  if (popup) popup->close();
  return popup != nullptr;
}

LanguageSelection::LanguageSelection() {
  demoClass::QIVPromotion_ShowHomeScreenPopup(false);
  demoClass::QIVPromotion_HideMoreButton();
  const float tall = isIphone5 ? 1.2f : 1;

  MenuButton* background = addButton("Complete_PopupBg.png", kBackgroundTag, kWindowCentre);
  background->setScaleX(isIphone5 ? 1.3f : 1.2f);
  Picture* panel = createSprite(background, "PopUp_Box.png", background->size().centre());
  panel->setRotation(90);
  panel->setScaleY(isIphone5 ? 0.85f : 1);
  addButton("PopUp_Close.png", kCloseTag, {880, 691}, 10)->setScaleY(tall);
  for (int flag = 0; flag < kFlags; ++flag) {
    // Four to a row: flag 5 has column 5 % 4 = 1 and row 5 / 4 = 1, which is {440, 393}. The last
    // row holds three.
    const Point place{kColumns[flag % kColumns.size()], kRows[flag / kColumns.size()]};
    addButton(numbered("Language_", flag), flag, place)->setScale(0.6f, 0.6f * tall);
  }
}

MenuButton* LanguageSelection::addButton(std::string_view file, int tag, Point place, int z) {
  auto* button = addAt<MenuButton>(z, file, [this](MenuButton& tapped) { Button_TouchMethod(tapped); });
  button->setTag(tag);
  button->setPosition(place);
  return button;
}

void LanguageSelection::Button_TouchMethod(const Node& button) {
  // A tap beside the flags ends here, with the pop-up left open.
  if (button.tag() == kBackgroundTag) return;
  audio().play("Other button.mp3");
  if (button.tag() == kCloseTag) return close();
  LanguageID = kEnglish;
  // The flag comes last: without its id it would choose language 0, which has no pictures.
  settings().store("MyMultiLanguageID", kEnglish);
  settings().store("IsLocalAppLanguage", true);
  demoClass::My_LanguageCodeIs(kEnglish);
  // A flag tapped on the floor leads to the home screen too, whose title is chosen by the
  // LanguageID set above.
  scheduleOnce(&LanguageSelection::navigate, 0.1f);
}

void LanguageSelection::close() {
  demoClass::QIVPromotion_ShowMoreButton();
  // tapPlay clears isMainScreen, so over the floor only the More button comes back.
  if (isMainScreen) demoClass::QIVPromotion_ShowHomeScreenPopup(true);
  removeFromParent();
}

void LanguageSelection::navigate() { director().replace(createScene<Mainscreen>()); }

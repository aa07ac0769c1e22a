// The tool tray of the toy repair, and where each touch goes.
#include <utility>

#include "Classes/minigame/toys/ToyView1.h"

namespace {

constexpr int kTrayZ = 6;
// Far below the window. A y of exactly 0 means that the tray has arrived, which is what
// onTouchesBegan tests.
constexpr Point kTrayOut{0, -1000};
constexpr Point kToolPlace{186, 149};

bool isTaken(const Picture* icon, const Touch& touch) { return isTappable(icon) && isTouched(icon, touch); }

}  // namespace

// The table follows the order of ToyKind, which starts at 1: kRobot is 4 and reads kTools[3], a
// part.
ToyView1::Tool ToyView1::toolFor(ToyKind kind) {
  constexpr std::array kTools{Tool::Towel, Tool::Needle, Tool::Needle, Tool::Part, Tool::Part, Tool::Towel};
  return kTools[kind - 1];
}

void ToyView1::createTray() {
  toolTray = addAt<Layer>(kTrayZ);
  toolTray->setPosition(kTrayOut);
  createSprite(toolTray, "cd_Plate.png", {185, 122});
  createPlateParts();
  towelIcon = createSprite(toolTray, "Toyview1_Tool.png", kToolPlace);
  towel = createSprite(toolTray, "Toyview1_MovetowelUse.png", kToolPlace);
  needleIcon = createSprite(toolTray, "Toyview1Needle_Tool.png", {200, 139});
  needle = createSprite(toolTray, "Toyview1_MoveNeedle.png", kToolPlace);
  towel->setVisible(false);
  needle->setVisible(false);
}

// Runs 1 s after a toy was opened and makes it the tray's toy. The old tool goes down first,
// because putToolDown and hintTool still work on the previous trayToy. On the first call no tool
// is in hand, so the null trayToy is not read.
void ToyView1::TrayCome() {
  putToolDown();  // a finger that still holds the last toy's tool will lift unheard
  trayToy = openedToy;
  // Clears the icons of all tools and parts, so that only those offered below can be taken.
  HideTrayTool();
  toolTray->stopActions();
  toolTray->setPosition(kTrayOut);
  toolTray->run(moveTo(1, {0, 0}));
  // Outlasts the tray's slide of 1 s.
  holdInputFor(1.5f);
  const Tool tool = toolFor(trayToy->kind);
  if (tool == Tool::Towel) {
    say("Wipe it Properly.mp3");
    offerTowel();
  } else if (tool == Tool::Needle) {
    say("Let's stitch it.mp3");
    needleIcon->setOpacity(kTappable);
  } else {
    say("Fix it Properly.mp3");
    for (const Limb* limb : trayToy->view->missing) limb->onPlate->setOpacity(kTappable);
  }
  hintTool();
}

void ToyView1::HideTrayTool() {
  for (const BigView& view : bigViews) {
    for (const Limb& limb : view.limbs) limb.onPlate->setOpacity(kClear);
  }
  towelIcon->setOpacity(kClear);
  needleIcon->setOpacity(kClear);
}

void ToyView1::sendTrayAway() {
  toolTray->stopActions();
  toolTray->run(moveTo(1, kTrayOut));
  audio().play("tool entry.mp3");
}

// A repaired toy gets no hint, even if its tool is put down later.
void ToyView1::hintTool() {
  if (trayToy->repaired) return;
  const Tool tool = toolFor(trayToy->kind);
  if (tool == Tool::Towel) hintTowel();
  if (tool == Tool::Needle) hintNeedle();
  if (tool == Tool::Part) hintParts();
}

void ToyView1::takeTool(Tool tool) {
  TapSound();
  hint_T1->HideHint();
  hint_T2->HideHint();
  toolMode = tool;
}

// The icon on the plate and the tool in hand are two pictures; one is hidden while the other
// shows. putToolDown swaps them back.
void ToyView1::carry(Picture* tool, Picture* icon, const Touch& touch) {
  icon->setVisible(false);
  tool->setVisible(true);
  tool->setPosition(toLocal(touch.location) + kAboveFinger);
}

// Called when a finger lifts and by TrayCome. The exchange makes a second call harmless, and a
// tool already dropped by stitch or finishWiping also returns early, so those two restore the
// pictures themselves.
void ToyView1::putToolDown() {
  const Tool tool = std::exchange(toolMode, Tool::None);
  if (tool == Tool::None) return;
  hintSoon();
  if (tool == Tool::Part) return letPartGo();
  (tool == Tool::Towel ? towel : needle)->setVisible(false);
  (tool == Tool::Towel ? towelIcon : needleIcon)->setVisible(true);
  silenceTowel();
  hintTool();
}

// Tools can be taken only once the tray has fully arrived. The shelf and the back button are tried
// in any case, after the tray.
void ToyView1::onTouchesBegan(const Touch& touch) {
  if (toolTray->position().y == 0) {
    takeTouchedPart(touch);
    if (isTaken(towelIcon, touch)) {
      takeTool(Tool::Towel);
      prompt("Clean the toys.mp3", 1.5f, 2.5f);
    } else if (isTaken(needleIcon, touch)) {
      takeTool(Tool::Needle);
      prompt("Ohh the toys tone,Let's fix it.mp3", 2, 3.5f);
    }
  }
  if (!openTouchedToy(touch)) tapBackButton(touch);
}

void ToyView1::onTouchesMoved(const Touch& touch) {
  if (toolMode == Tool::Towel) return wipe(touch);
  if (toolMode == Tool::Needle) return sew(touch);
  if (toolMode == Tool::Part) return carryPart(touch);
}

void ToyView1::onTouchesEnded(const Touch&) { putToolDown(); }

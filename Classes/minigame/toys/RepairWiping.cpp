// Toy repair: wiping the dusty penguin and bunny with the towel.
#include "Classes/minigame/toys/ToyView1.h"

namespace {

// The count must keep pace with the list: one point too many won't compile, while one too few
// leaves a default point at the end that still counts towards the total.
constexpr std::array<Point, 59> kPenguinDots{
    {{468, 279}, {448, 302}, {434, 327}, {427, 357}, {430, 388}, {440, 416}, {453, 439}, {473, 465}, {489, 486},
     {512, 470}, {494, 451}, {476, 426}, {462, 400}, {453, 372}, {458, 343}, {471, 317}, {491, 301}, {499, 275},
     {522, 291}, {550, 297}, {577, 293}, {581, 273}, {606, 284}, {623, 307}, {637, 333}, {639, 362}, {632, 392},
     {623, 421}, {606, 444}, {596, 473}, {603, 499}, {577, 486}, {541, 466}, {569, 462}, {523, 443}, {507, 421},
     {490, 397}, {484, 367}, {491, 340}, {554, 440}, {536, 415}, {519, 391}, {512, 360}, {523, 330}, {506, 319},
     {539, 311}, {595, 312}, {568, 322}, {547, 347}, {538, 373}, {610, 339}, {580, 351}, {613, 370}, {588, 378},
     {562, 383}, {564, 408}, {583, 430}, {590, 402}, {611, 406}}};
constexpr std::array<Point, 111> kBunnyDots{
    {{535, 175}, {490, 197}, {509, 184}, {540, 200}, {525, 224}, {508, 245}, {495, 270}, {490, 298}, {496, 329},
     {508, 354}, {520, 377}, {566, 203}, {601, 201}, {610, 177}, {635, 174}, {663, 173}, {685, 170}, {679, 198},
     {657, 195}, {626, 201}, {548, 225}, {574, 228}, {598, 226}, {620, 227}, {643, 238}, {536, 249}, {562, 253},
     {589, 251}, {615, 255}, {641, 264}, {661, 260}, {521, 273}, {516, 298}, {520, 324}, {532, 346}, {543, 367},
     {571, 368}, {598, 371}, {624, 376}, {556, 344}, {545, 317}, {544, 289}, {570, 280}, {599, 283}, {628, 287},
     {661, 291}, {571, 307}, {581, 331}, {605, 348}, {636, 349}, {602, 312}, {630, 320}, {656, 325}, {659, 353},
     {461, 337}, {485, 350}, {425, 353}, {447, 345}, {683, 345}, {578, 388}, {600, 401}, {627, 408}, {651, 424},
     {669, 448}, {663, 479}, {653, 512}, {554, 398}, {530, 404}, {501, 405}, {476, 415}, {451, 428}, {450, 455},
     {461, 480}, {469, 505}, {474, 445}, {483, 469}, {498, 435}, {506, 457}, {526, 435}, {535, 458}, {547, 427},
     {636, 456}, {616, 436}, {587, 426}, {567, 451}, {595, 459}, {626, 473}, {495, 517}, {526, 527}, {558, 527},
     {588, 521}, {617, 515}, {633, 540}, {635, 570}, {610, 558}, {581, 554}, {550, 557}, {523, 552}, {499, 547},
     {519, 577}, {545, 579}, {655, 595}, {687, 599}, {715, 592}, {743, 581}, {771, 570}, {666, 623}, {701, 624},
     {732, 616}, {762, 604}, {787, 590}}};

// The number of dots comes from the size of the list, so the total that ends the wiping follows
// any change to the points.
struct DustyToy {
  Point place;
  Point hintTarget;
  int dots;
  float shrunkScale;
};
constexpr DustyToy kDustyPenguin{{534, 436}, {533, 390}, kPenguinDots.size(), 0.23f};
constexpr DustyToy kDustyBunny{{627, 403}, {593, 346}, kBunnyDots.size(), 0.29f};

// Every kind but the penguin gets the bunny's figures, so call it only for a toy that is wiped.
const DustyToy& dusty(ToyKind kind) { return kind == kPenguin ? kDustyPenguin : kDustyBunny; }

}  // namespace

// The dirt stands at the same place as the toy and is created after it, so the two line up.
void ToyView1::createDustyView(ToyKind kind) {
  BigView& view = createBigView(kind);
  createSprite(view.layer, numbered("Toyview1_BigToy", kind), dusty(kind).place);
  view.damage = createSprite(view.layer, numbered("Toyview1_BigToyDust", kind), dusty(kind).place);
}

// One Rubbing serves both toys, so it is made for the longer list, the bunny's 111 dots; the
// penguin needs 59 of them. It must exist before the tray first offers the towel.
void ToyView1::createRubbing() { rubbing.emplace(*this, kDustyBunny.dots); }

void ToyView1::BigFirstToyOpen() { rubbing->placeDots(kPenguinDots); }

void ToyView1::BigSixthToyOpen() { rubbing->placeDots(kBunnyDots); }

// Prepares the rubbing afresh for the tray's toy: first its own dots, then its dirt. trayToy must
// already be set.
void ToyView1::offerTowel() {
  trayToy->kind == kPenguin ? BigFirstToyOpen() : BigSixthToyOpen();
  towelIcon->setOpacity(kTappable);
  Picture* dirt = trayToy->view->damage;
  rubbing->cover(*dirt);
  dirt->setZ(-50);  // behind the toy: only its copy on the canvas shows
}

void ToyView1::hintTowel() {
  hint_T1->OneWayHintAnimation(kHandHintDelay, towelIcon->position(), dusty(trayToy->kind).hintTarget, 1);
}

// Carries the towel and adds the newly wiped dots to the progress. The repair ends when the sum
// equals the toy's total, 59 or 111; as the test is for equality, a dot must count only once.
void ToyView1::wipe(const Touch& touch) {
  carry(towel, towelIcon, touch);
  // The kept id stops further moves from starting a second sound, and silenceTowel needs it to end
  // this one. The sound starts even before the towel reaches the dirt.
  if (!towelSound) towelSound = audio().play("towel.mp3", true);
  if (!towel->box().intersects(trayToy->view->damage->box())) return;
  const int wiped = rubbing->rub(touch);
  if (wiped == 0) return;
  // Praise is asked for only at the first dots of a toy, while its progress is still 0.
  if (trayToy->progress == 0) praiseEvery(4, 8);
  trayToy->progress += wiped;
  if (trayToy->progress == dusty(trayToy->kind).dots) finishWiping();
}

// May be called with no sound playing: the reset leaves the id empty, so a second call does
// nothing.
void ToyView1::silenceTowel() {
  if (towelSound) audio().stop(*towelSound);
  towelSound.reset();
}

// Runs in the middle of a touch. With toolMode cleared, lifting the finger no longer reaches the
// end of putToolDown, so towel and icon are swapped here, and the sound goes on until
// Level1and6done stops it a second later.
void ToyView1::finishWiping() {
  toolMode = Tool::None;
  rubbing->clear();
  viewOpen = false;
  trayToy->repaired = true;
  towel->setVisible(false);
  towelIcon->setVisible(true);
  prtcl_T1->ResetParticle(Burst::ToolComplete, {524, 395}, 0.4f, true);
  // A toy opened after this moment gets its tray more than 1 s from now, so trayToy is still the
  // wiped one when the call comes.
  scheduleOnce(&ToyView1::Level1and6done, 1);
  restartHintClock();
}

// The view shrinks for 1 s, the shelf picture appears as it ends, and the burst follows at 1.1 s.
// The panel goes at once, so only the toy is seen shrinking.
void ToyView1::Level1and6done() {
  sendTrayAway();
  silenceTowel();
  trayToy->view->panel->setOpacity(kClear);
  trayToy->view->layer->run(shrinkToShelf(dusty(trayToy->kind).shrunkScale));
  showOnShelfAfter(1);
  prtcl_T1->ResetParticle(Burst::ToolComplete, trayToy->picture->position(), 1.1f, true);
  cheerSoon();
  scheduleOnce(&ToyView1::LevelComplete, 0.5f);
}

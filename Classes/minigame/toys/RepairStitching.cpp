// Toy repair: stitching the torn teddy and panda. Each stitch takes a fresh pick-up of the needle.
#include "Classes/minigame/toys/ToyView1.h"

namespace {

// Size of each stitch table, and also the progress at which SetdefaultNeedle ends the repair.
constexpr int kStitches = 5;
constexpr int kSewingFrames = 7;
constexpr float kSewingSeconds = 0.7f;
constexpr std::uint8_t kStitchedUnseen = 1;  // a thread's opacity: no longer free, but not showing

struct Stitch {
  Point thread, needle;
};
// Positions in the big view's layer. The needle hangs on the tray's layer instead, and sew can
// compare the two because both layers rest at {0, 0} once the view and the tray have arrived.
struct TornToy {
  Point place, tear;
  float threadRotation;
  float burstDelay;
  std::array<Stitch, kStitches> stitches;
};
constexpr TornToy kTornTeddy{{524, 436},
                             {574, 340},
                             103,
                             0.78f,
                             {{{{593, 357}, {631, 387}},
                               {{583, 347}, {621, 377}},
                               {{574, 335}, {612, 384}},
                               {{565, 322}, {602, 353}},
                               {{553, 312}, {592, 340}}}}};
constexpr TornToy kTornPanda{{587, 415},
                             {516, 338},
                             0,
                             0.8f,
                             {{{{491, 360}, {530, 371}},
                               {{502, 349}, {540, 359}},
                               {{512, 336}, {548, 346}},
                               {{525, 326}, {563, 337}},
                               {{539, 314}, {576, 324}}}}};

// Every kind but the teddy gets the panda's figures, so call it only for a kind to which toolFor
// gives the needle.
const TornToy& torn(ToyKind kind) { return kind == kTeddy ? kTornTeddy : kTornPanda; }

// Seven frames in 0.7 s, so 0.1 s for each. The delays in stitch and showThread count on that
// total.
Action sewing() {
  std::vector<std::string> frames;
  for (int frame = 1; frame <= kSewingFrames; ++frame) frames.push_back(numbered("Toyview1Thread", frame));
  return animate(std::move(frames), kSewingSeconds / kSewingFrames);
}

}  // namespace

// Threads are added in the order of the stitch table, so threads[i] belongs to stitches[i], as sew
// expects. An opacity of kClear marks a stitch that is still to be made.
void ToyView1::createTornView(ToyKind kind) {
  BigView& view = createBigView(kind);
  createSprite(view.layer, numbered("Toyview1_BigToy", kind), torn(kind).place);
  view.damage = createSprite(view.layer, numbered("Toyview1_BigToy", kind, "Dust.png"), torn(kind).tear);
  for (const Stitch& each : torn(kind).stitches) {
    Picture* thread = view.threads.emplace_back(createSprite(view.layer, "Toyview1Thread.png", each.thread));
    thread->setRotation(torn(kind).threadRotation);
    thread->setOpacity(kClear);
  }
}

void ToyView1::hintNeedle() {
  const Point tear = torn(trayToy->kind).tear;
  hint_T1->OneWayHintAnimation(kHandHintDelay, needleIcon->position(), tear, 1);
  hint_T2->RoundHint(tear, kHandHintDelay);
}

// Runs on each move with the needle in hand and makes at most one stitch, the first free one in
// reach. The teddy's stitch needs its needle point inside the needle's box; for the panda it is
// enough that the boxes of needle and thread overlap.
void ToyView1::sew(const Touch& touch) {
  carry(needle, needleIcon, touch);
  for (int i = 0; i < kStitches; ++i) {
    Picture* thread = trayToy->view->threads[i];
    const Point point = torn(trayToy->kind).stitches[i].needle;
    const bool reached =
        trayToy->kind == kTeddy ? needle->box().contains(point) : needle->box().intersects(thread->box());
    if (reached && thread->opacity() == kClear) return stitch(thread, point);
  }
}

// Clearing toolMode takes the needle off the finger: later moves no longer carry it, and
// putToolDown returns at once on the lift, leaving the needle in place to sew. The next stitch
// needs a new touch on the icon, which comes back after 0.8 s, just after the sewing.
void ToyView1::stitch(Picture* thread, Point point) {
  // Raised first, because showThread picks the thread's width by it.
  ++trayToy->progress;
  toolMode = Tool::None;
  audio().play("stitches.mp3");
  needle->stopActions();
  needle->setPosition(point);
  // The call comes after hide(), so that SetdefaultNeedle can show the needle again if it is in
  // hand by then.
  needle->run(sequence(sewing(), hide(), call(this, &ToyView1::SetdefaultNeedle)));
  needleIcon->run(sequence(delay(0.8f), show()));
  Picture* tear = trayToy->view->damage;
  // The tear narrows by 0.04 once the sewing ends, for example from 1 to 0.96. The target is
  // worked out now, not after the delay.
  tear->run(sequence(delay(kSewingSeconds), scaleTo(0.2f, tear->scaleX() - 0.04f, tear->scaleY())));
  praiseEvery(4, 8);
  showThread(thread);
  prtcl_T1->ResetParticle(Burst::ToolComplete, thread->position(), torn(trayToy->kind).burstDelay, true);
  restartHintClock();
}

void ToyView1::showThread(Picture* thread) {
  // Anything but kClear keeps sew from choosing this thread again during the 0.7 s before it
  // shows.
  thread->setOpacity(kStitchedUnseen);
  thread->run(sequence(delay(kSewingSeconds), fadeIn(0)));
  if (trayToy->kind != kTeddy) return;
  // The teddy's later stitches pull tighter.
  if (trayToy->progress == 3) thread->run(sequence(delay(kSewingSeconds), scaleTo(0.8f, 0.9f, 1)));
  // The fourth thread takes its width at once, as it isn't showing yet; the third is seen to
  // shrink after the sewing.
  if (trayToy->progress == 4) thread->setScaleX(0.85f);
}

// Ends each stitch: swaps the last sewing frame for the carried needle, then either closes the
// repair at the fifth stitch or hints at the next.
void ToyView1::SetdefaultNeedle() {
  needle->setPicture("Toyview1_MoveNeedle.png");
  if (toolMode == Tool::Needle) needle->setVisible(true);  // it was picked up again while it sewed
  if (trayToy->progress == kStitches) return finishStitching();
  hintNeedle();
  if (trayToy->kind == kTeddy) hintSoon();
}

// The view stays for 1 s and then shrinks for another, and the shelf picture takes its place at 2
// s. Clearing viewOpen lets the player open another toy meanwhile.
void ToyView1::finishStitching() {
  viewOpen = false;
  trayToy->repaired = true;
  sendTrayAway();
  const BigView& view = *trayToy->view;
  view.panel->run(sequence(delay(1), fadeOut(0)));
  view.layer->run(sequence(delay(1), shrinkToShelf(0.27f)));
  showOnShelfAfter(2);
  for (Picture* thread : view.threads) thread->run(fadeTo(0.5f, kStitchedUnseen));
  // The last stitch's narrowing is due about now; stopping it leaves only the fade on the tear.
  view.damage->stopActions();
  view.damage->run(fadeTo(0.5f, kStitchedUnseen));
  scheduleOnce(&ToyView1::LevelComplete, 2);
  // A toy opened from now on takes over trayToy after 1 s at the earliest, so at 0.9 s
  // Tool2Tool3Done still finds the mended one.
  scheduleOnce(&ToyView1::Tool2Tool3Done, 0.9f);
  hint_T1->HideHint();
  hint_T2->HideHint();
  cheerSoon();
}

void ToyView1::Tool2Tool3Done() {
  prtcl_T1->ResetParticle(Burst::ToolComplete, trayToy->picture->position(), 1, true);
  hintSoon();
}

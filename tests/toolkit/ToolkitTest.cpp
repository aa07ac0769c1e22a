/*
 * Tests the toolkit's actions, hints, bursts and skeletons by letting game time pass in exact
 * steps and looking at the nodes, sounds and settings that result. The Toolkit tests run on Stage,
 * each with a game and an empty layer of its own. ASoundAction instead launches the game on a
 * device whose mixes are recorded, and compares the samples themselves.
 */
#include "Classes/toolkit/KxSkeletonSprite.h"
#include "Classes/toolkit/SkeletonCache.h"
#include "tests/support/Pixels.h"
#include "tests/support/SoundCard.h"
#include "tests/support/Stage.h"

namespace {

using Toolkit = Stage;

TEST_F(Toolkit, ASoundActionLoopsForItsLengthAndNoLongerThanItsNodeOrItsRun) {
  std::array nodes{dot(), dot(), dot()};
  // The long last delay keeps the sequence running, so that only the sound's own length can end
  // the third loop.
  for (Picture* node : nodes) node->run(sequence(delay(0.5f), KxSoundAction::create("spray.mp3", 1.5f), delay(9)));
  game.wait(1);
  EXPECT_EQ(game.looping().size(), 3);
  nodes[0]->stopActions();
  nodes[1]->removeFromParent();
  // The loops began at 0.5 s and last 1.5 s: at 1.95 s the one left alone still plays, and at 2 s
  // it has ended.
  game.wait(0.95);
  EXPECT_EQ(game.looping().size(), 1);
  game.wait(0.05);
  EXPECT_THAT(game.looping(), IsEmpty());
}

// The game on the real sound device, through a card of each format.
class ASoundAction : public testing::TestWithParam<Card> {
 protected:
  // Declared before `game`, which is launched with its device: members are destroyed in reverse,
  // so the device outlives the game that uses it.
  DeviceOnACard sound{GetParam()};
  Game game{Launch{.sound = sound.device.get()}};
  Layer& layer = game.emptyScene();
};

// A short effect looped for 0.5 s, two passes and more: heard up to that time, counted in its own samples, and silent
// from there, though the game's frames stop as the action begins and come again only once the device has played on
// well past its end.
TEST_P(ASoundAction, IsHeardForItsTimeHoweverLateTheFramesCome) {
  using namespace std::chrono_literals;
  constexpr std::string_view kFile = "Tap Button.mp3";  // 0.18 s
  constexpr float kSeconds = 0.5f;
  // Ends whatever the launch began to play, so that only the action's sound is in the samples
  // compared below.
  audio().stopMusic();
  audio().stopAllEffects();
  sound.untilEffectsEnd();
  Picture* node = createSprite(&layer, "White_Dot.png", {}, 0);
  // Begun between two mixes, so that `start` is the very frame at which the sound should begin.
  const std::size_t start = sound.betweenMixes([&] { node->run(KxSoundAction::create(kFile, kSeconds)); });
  const std::size_t end = sound.framesOf(std::chrono::duration<float>(kSeconds));
  // Waits on the sound alone and gives the game no frame, so the loop has to end on time without
  // one. It also makes `heard` long enough for the spans taken below.
  sound.untilHeard(start + end + sound.framesOf(300ms));
  game.wait(kSeconds);
  EXPECT_THAT(game.looping(), IsEmpty());
  auto heard = sound.untilEffectsEnd();
  // From here on, index 0 is the action's first sample, as it is in `looped`.
  heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(start * sound.channels));
  const auto looped =
      sound.placed(std::filesystem::path(PELMORA_ASSETS) / kFile, 0, heard.size() / sound.channels, true);
  // Up to the fade, which may begin 10 ms before the end.
  const std::size_t faded = (end - sound.framesOf(10ms)) * sound.channels;
  // At 11025 Hz in mono the end is 5513 and 10 ms are 110 frames, so the first 5403 samples must
  // match exactly.
  EXPECT_TRUE(std::ranges::equal(std::span(heard).first(faded), std::span(looped).first(faded)));
  EXPECT_LE(silentFrom(heard, sound.channels), end);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ASoundAction,
                         testing::Values(std::tuple(11025, 1), std::tuple(44100, 2), std::tuple(48000, 8)), cardName);

TEST_F(Toolkit, HopsBegunInMidAirLandOnTheRestingPoint) {
  // The second point has coordinates with no exact binary form, so a rest worked out by adding and
  // taking away hops could end slightly off.
  for (const Point rest : {Point{100, 250}, Point{33.3f, 120.7f}}) {
    Picture* node = dot(rest);
    for (int tap = 0; tap < 40; ++tap) {
      levelTapEffect(node);
      // Waits of 1 to 9 frames in turn, so that the next tap meets the hop at different heights. A
      // hop that took its start for the resting point would climb with each tap.
      frames(1 + tap % 9);
      EXPECT_GT(node->position().y, rest.y);
      EXPECT_LE(node->position().y, rest.y + 50);
    }
    game.wait(0.4);
    EXPECT_EQ(node->position(), rest);
  }
}

TEST_F(Toolkit, ASecondBurstRequestChangesTheBurstButNotItsTime) {
  auto* bursts = layer.add<ParticleSetup>();
  bursts->ResetParticle(Burst::ToolComplete, {300, 400}, 2, true);
  game.wait(1);
  bursts->ResetParticle(Burst::PhaseComplete, {}, 0.5f, false);
  // By now 1.95 s have passed since the first request. Had the second one's 0.5 s counted, its
  // burst would have come at 1.5 s.
  game.wait(0.95);
  EXPECT_THAT(bursts->children(), IsEmpty());
  game.wait(0.05);
  bursts->ResetParticle(Burst::ToolComplete, {300, 400}, 0, false);
  game.wait(3);
  EXPECT_THAT(game.sounds, ElementsAre("particle.mp3"));
  // Asked for at {}, this burst stands at a place of its own; the other stands where its request
  // put it.
  EXPECT_EQ(anyNode("PhaseComplete")->position(), (Point{512, 768}));
  EXPECT_EQ(anyNode("ToolComplete")->position(), (Point{300, 400}));
}

TEST_F(Toolkit, HintsWaitRepeatAndAllHideAtOnce) {
  auto* hints = layer.add<HintAnimation>();
  hints->OneWayHintAnimation(1, {100, 200}, {500, 200}, 1);
  hints->ShowArrowHint({300, 300}, 90, 1, Bob::Right);
  hints->ShowTapHintHand({400, 400}, 0, 1);
  hints->RoundHint({600, 600}, 1);
  game.wait(0.9);
  EXPECT_THAT(seenNodes(""), IsEmpty());
  // All four were asked to wait 1 s, so this looks at them half a second after they appear.
  game.wait(0.6);
  EXPECT_EQ(seenNodes("").size(), 4);
  EXPECT_EQ(seenNode("Common_Arrow")->position(), (Point{315, 300}));
  EXPECT_NEAR(seenNodes("Common_Indication_Hand").front()->position().x, 350, 0.1);
  game.wait(0.6);  // into the gap between two drags
  // A hint that is out of sight at this moment must be stopped too, or it would come back during
  // the 2 s that follow.
  hints->HideHint();
  game.wait(2);
  EXPECT_THAT(seenNodes(""), IsEmpty());
  // Hiding is not for good: a hint asked for later, with no wait, shows at once.
  hints->OneWayHintAnimation(0, {100, 200}, {500, 200}, 1);
  game.wait(0.1);
  EXPECT_TRUE(seenNode("Common_Indication_Hand"));
}

// On dark ground its rim shows it and on light ground its outline: it is seen on foam, dirt or a yellow handle.
TEST_F(Toolkit, TheArrowIsEdgedWithALightRimAndADarkOutlineJustInside) {
  const Picture* arrow = createSprite(&layer, "Common_ArrowIndication.png", {});
  const Pixels picture = bakedPixels(arrow->file());
  const desktop::Bitmap& pixels = picture.bitmap;
  const auto alpha = [&](int x, int y) {
    // Outside the picture counts as clear, so a pixel on the border of the file can be an edge,
    // and no neighbour is read out of bounds.
    return x < 0 || y < 0 || x >= pixels.width || y >= pixels.height ? 0 : pixels.row(y)[x][3];
  };
  const auto lightness = [&](int x, int y) {  // of an opaque pixel, whose colours are premultiplied
    const auto& pixel = pixels.row(y)[x];
    // Dividing by the opacity undoes the premultiplying: white at half opacity is 128 / 128, as
    // light as opaque white. The opacity must not be 0, which the callers check first.
    return (0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2]) / pixel[3];
  };
  const int reach = static_cast<int>(3 * pixels.width / arrow->size().width);  // three design units
  const auto outlined = [&](int x, int y) {
    for (int down = -reach; down <= reach; ++down) {
      for (int across = -reach; across <= reach; ++across) {
        if (alpha(x + across, y + down) == 255 && lightness(x + across, y + down) < 0.3) return true;
      }
    }
    return false;
  };
  int edge = 0, dark = 0, unoutlined = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      // An edge pixel is at least half opaque and has a neighbour above, below or beside it that
      // is not.
      if (alpha(x, y) < 128 || std::min({alpha(x - 1, y), alpha(x + 1, y), alpha(x, y - 1), alpha(x, y + 1)}) >= 128)
        continue;
      ++edge;
      if (lightness(x, y) < 0.85) ++dark;
      if (!outlined(x, y)) ++unoutlined;
    }
  }
  // Without this, a picture with no edge at all would pass the two checks below.
  EXPECT_GT(edge, 200);
  EXPECT_EQ(dark, 0) << "edge pixels that are not light";
  EXPECT_EQ(unoutlined, 0) << "edge pixels with no dark outline near";
}

TEST_F(Toolkit, APictureRidesOnItsBone) {
  Skeleton* baby = createSkeleton(&layer, "DressUp_Baby", {512, 64}, {1, 1});
  auto* foam = KxSkeletonSprite::create("White_Dot.png", baby);
  foam->AttachBone("Hair", {10, -20});
  baby->setClip("Soap", true);
  game.wait(0.3);
  const Point ridden = foam->position();
  // Both places are read with no frame between them, so they belong to the same moment of the
  // clip.
  EXPECT_EQ(ridden, baby->bone("Hair")->position + (Point{10, -20}));
  foam->AttachBone("Tail");
  game.wait(0.3);
  // Once given "Tail", the picture is expected to keep its last place while the clip plays on, no
  // longer following "Hair".
  EXPECT_EQ(foam->position(), ridden);
}

TEST_F(Toolkit, TheSkeletonCacheSharesDataAndTrustsNoStaleIndex) {
  const auto girl = cachedSkeleton("Girl_2");
  EXPECT_EQ(cachedSkeleton("Girl_2"), girl);
  EXPECT_EQ(settings().getInt("SpineIndex"), 2);
  EXPECT_EQ(settings().getString("1000"), "Girl_2.atlas");
  // Each round stores settings that claim "boy" is cached at some slot, a negative and a very
  // large one among them. Whatever the slot, the skeleton that comes back must be the boy's own.
  for (const int slot : {1, 150, -4, 9999}) {
    settings().store("SpineDataFlag_boy.atlas", true);
    settings().store("SpineDataIndexNumber_boy.atlas", slot);
    EXPECT_EQ(cachedSkeleton("boy")->file, "boy.json");
  }
  resetSkeletonCache();
  EXPECT_FALSE(settings().getBool("SpineDataFlag_Girl_2.atlas"));
  // After a reset the same name must be loaded anew, not answered with the data shared before.
  EXPECT_NE(cachedSkeleton("Girl_2"), girl);
}

}  // namespace

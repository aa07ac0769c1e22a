// Files made to hurt their readers: a header that claims more than memory holds, nesting deeper than any stack, counts
// and numbers beyond reason. Each is refused or read within bounds, and every scene opens over them.
#include <SDL.h>
#include <malloc.h>
#include <zlib.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/Png.h"
#include "platform/desktop/SdlSound.h"
#include "platform/desktop/SdlTexture.h"
#include "tests/support/DamagedPack.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedLines.h"
#include "tools/drive/Scenes.h"

namespace {

namespace fs = std::filesystem;

std::string repeated(std::string_view piece, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += piece;
  return all;
}

std::string randomBytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

std::string header(std::uint32_t width, std::uint32_t height) {
  return pngChunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5));
}

// Sound chunks around pixel data that no decoder can read: only the header is checked before decoding.
std::string png(const std::string& chunks) {
  return "\x89PNG\r\n\x1a\n" + chunks + pngChunk("IDAT", randomBytes(64, 1)) + pngChunk("IEND", "");
}

std::string pngOfSize(std::uint32_t width, std::uint32_t height, const std::string& more = "") {
  return png(header(width, height) + more);
}

// One that decodes: white and opaque all over.
std::string opaquePng(std::uint32_t width, std::uint32_t height) {
  const std::string pixels = repeated('\0' + std::string(width * 4, '\xff'), static_cast<int>(height));
  uLongf size = compressBound(pixels.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(pixels.data()),
           pixels.size());
  packed.resize(size);
  return "\x89PNG\r\n\x1a\n" + header(width, height) + pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

// The one picture of the baked assets that the files below name.
void copyTheDot(const fs::path& pack) {
  writeFile(pack / "White_Dot.png", readFile(fs::path(PELMORA_ASSETS) / "White_Dot.png").value());
}

struct PictureCase {
  const char* what;
  std::string bytes;
  std::optional<PngSize> read;
  bool usable;
};

TEST(HostileAssets, APictureBeyondMemoryOrWithAFalseHeaderIsRefusedUndecoded) {
  constexpr std::uint32_t kSide = 4096;
  const auto sized = [](float width, float height) { return PngSize{{width, height}, {width, height}}; };
  const std::string giant = pngOfSize(60000, 60000);
  const std::vector<PictureCase> cases{
      {"empty", "", {}, false},
      {"random bytes", randomBytes(3000, 2), {}, false},
      {"a signature and random bytes", "\x89PNG\r\n\x1a\n" + randomBytes(3000, 3), {}, false},
      {"cut short", giant.substr(0, giant.size() - 5), {}, false},
      {"a header of 60000 a side", giant, sized(60000, 60000), false},
      {"a header of 16000 a side", pngOfSize(16000, 16000), sized(16000, 16000), false},
      {"one side too long", pngOfSize(1, kSide + 1), sized(1, kSide + 1), false},
      {"the longest side", pngOfSize(kSide, 1), sized(kSide, 1), true},
      {"each side short, more bytes than the budget", pngOfSize(3100, 3100), sized(3100, 3100), false},
      {"well within the budget", pngOfSize(3000, 3000), sized(3000, 3000), true},
      // 4096 x 2304 pixels of 4 bytes are the 36 MiB of the budget.
      {"the budget's worth", pngOfSize(kSide, 2304), sized(kSide, 2304), true},
      {"a row beyond the budget", pngOfSize(kSide, 2305), sized(kSide, 2305), false},
      {"no pixels", pngOfSize(0, 16), {}, false},
      {"a header that is not first", png(designSize("8 8") + header(8, 8)), {}, false},
      {"a small header after a giant one", png(header(60000, 60000) + header(8, 8)), {}, false},
      {"a design size", pngOfSize(8, 6, designSize("120 90")), PngSize{{8, 6}, {120, 90}}, true},
      {"a design size of nothing", pngOfSize(8, 8, designSize("0 5")), {}, false},
      {"a design size of one number", pngOfSize(8, 8, designSize("50")), {}, false},
      {"a design size with more after it", pngOfSize(8, 8, designSize("50 50abc")), {}, false},
      {"a design size of three numbers", pngOfSize(8, 8, designSize("50 50 50")), {}, false},
      {"a design size that is no number", pngOfSize(8, 8, designSize("nan nan")), {}, false},
      {"an infinite design size", pngOfSize(8, 8, designSize("inf inf")), {}, false},
      {"a design size beyond a float", pngOfSize(8, 8, designSize("1e39 1e39")), {}, false},
      {"a design size of the largest float", pngOfSize(8, 8, designSize("3e38 3e38")), {}, false},
      {"a negative design size", pngOfSize(8, 8, designSize("-120 90")), {}, false},
      {"a design size of the longest side", pngOfSize(8, 8, designSize("4096 1")), PngSize{{8, 8}, {kSide, 1}}, true},
      {"a design size beyond the longest side", pngOfSize(8, 8, designSize("1 4097")), {}, false},
      {"a small design size on a giant", pngOfSize(60000, 60000, designSize("10 10")),
       PngSize{{60000, 60000}, {10, 10}}, false},
  };
  const TemporaryFolder pack;
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  for (const auto& [what, bytes, read, usable] : cases) {
    SCOPED_TRACE(what);
    const auto size = sizeOfPng(bytes);
    ASSERT_EQ(size.has_value(), read.has_value());
    if (size) {
      EXPECT_EQ(std::pair(size->pixels, size->design), std::pair(read->pixels, read->design));
    }
    const std::string name = std::string(what) + ".png";
    writeFile(pack.path / name, bytes);
    const auto picture = assets().picture(name);
    EXPECT_EQ(picture != nullptr, usable);
    EXPECT_EQ(assets().missing().contains(name), !usable);
  }
}

// A damaged install may hold a file of any size. One larger than any asset is listed as missing unread, whatever reads
// it; one of the largest size is read.
TEST(HostileAssets, AFileLargerThanAnyAssetIsRefusedUnread) {
  constexpr std::uintmax_t kLargest = 4 << 20;
  const TemporaryFolder pack;
  for (const auto& entry : fs::directory_iterator(PELMORA_ASSETS)) {
    fs::create_symlink(entry.path(), pack.path / entry.path().filename());
  }
  const auto resize = [&](const std::string& name, std::uintmax_t size) {
    const std::string sound = readFile(pack.path / name).value();
    fs::remove(pack.path / name);
    writeFile(pack.path / name, sound);
    fs::resize_file(pack.path / name, size);  // with zeros, which take no room on the disk
  };
  // Read for a sound, a skeleton, a picture and the text table.
  const std::vector<std::string> giants{"pelmora.mp3", "boy.json", "boy.atlas", "Setting2.png", "MultiLanguage.plist"};
  for (const std::string& name : giants) resize(name, kLargest + 1);
  resize("Default.png", kLargest);
  const LoggedLines log;
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  game.wait(4);
  EXPECT_EQ(game.sceneName(), "Mainscreen");
  EXPECT_THAT(assets().missing(), testing::UnorderedElementsAreArray(giants));
  for (const std::string& name : giants) EXPECT_THAT(log.lines, Contains(name + ": larger than an asset can be"));
}

// The newest is kept however it is drawn: on the screen, or into a surface such as a canvas, with a frame between.
TEST(HostileAssets, PicturesDrawnInTurnLeaveTheGraphicsCardOldestFirstBeyondTheBudget) {
  constexpr int kPictures = 12;
  const TemporaryFolder pack;
  const std::string white = opaquePng(1024, 1024);
  // Each is opaque, so it has no smaller copies: 4 MiB, of which the 36 MiB budget holds nine, or eight beside the
  // surface.
  for (const auto& [intoASurface, kept] : {std::pair{false, 9}, {true, 8}}) {
    SCOPED_TRACE(intoASurface ? "into a surface" : "on the screen");
    Game game({.assets = pack.path});
    game.mayMissFiles = true;
    Layer& layer = game.emptyScene();
    std::vector<std::string> names;
    for (int i = 0; i < kPictures; ++i) {
      names.push_back(numbered("white", i, ".png"));
      writeFile(pack.path / names.back(), white);
      layer.add<Picture>(names.back())->setVisible(false);
    }
    desktop::SdlGraphics& graphics = game.graphics();
    const auto surface = intoASurface ? graphics.surface({64, 64}) : nullptr;
    for (const auto& picture : layer.children()) {
      picture->setVisible(true);
      if (intoASurface) graphics.drawInto(*surface, director().drawList());
      graphics.drawScreen(intoASurface ? DrawList() : director().drawList());
      picture->setVisible(false);
    }
    for (int i = 0; i < kPictures; ++i) {
      const auto& texture = static_cast<const desktop::SdlTexture&>(*assets().picture(names[i]));
      EXPECT_EQ(texture.isLoaded(), i >= kPictures - kept) << names[i];
    }
  }
}

// Texts of twenty thousand letters or bytes, laid out on one line, in a box, and line by line: each is cut to what a
// picture may be, and says so.
TEST(HostileAssets, ALabelOfAnyLengthKeepsToThePictureSideAndBudget) {
  constexpr float kPixelsAUnit = 2;  // as text is drawn
  const std::string words = repeated("Lorem ipsum dolor sit amet ", 800).substr(0, 20000);
  const std::string marks = repeated("\u0301", 20000);  // an accent, which all fall on the letter before
  const struct {
    const char* what;
    std::string text;
    std::optional<Size> box;
  } cases[] = {
      {"on one line", words, {}},
      {"in a box", words, Size{400, 200}},
      {"in a box the width of a side", words, Size{2048, 200}},
      {"one word in a box", repeated("m", 20000), Size{400, 200}},
      {"of two bytes each", repeated("\u00e9", 10000), {}},
      {"each on a line of its own", repeated("a\n", 10000), {}},
      {"each on a line of its own in a box", repeated("a\n", 10000), Size{400, 200}},
      {"carriage returns in a box", repeated("\r", 20000), Size{400, 200}},
      {"bytes that only continue a letter", repeated("\x80", 20000), {}},
      {"letters of three bytes cut to two", repeated("\xe2\x82", 20000), {}},
      {"twenty thousand accents on one letter", words.substr(0, 27) + marks, {}},
      {"the same in a box", words.substr(0, 27) + marks, Size{400, 200}},
      {"in a box wider than a float holds", words, Size{3e38f, 200}},
  };
  Game game;
  for (const auto& [what, text, box] : cases) {
    SCOPED_TRACE(what);
    const LoggedLines log;
    Layer& layer = game.emptyScene();
    auto* label = layer.add<Label>(text, "Arial", 30);
    if (box) label->setBox(*box);
    game.graphics().drawScreen(director().drawList());
    const auto& texture = static_cast<const desktop::SdlTexture&>(*director().drawList().front().texture);
    const Size pixels{texture.size.width * kPixelsAUnit, texture.size.height * kPixelsAUnit};
    EXPECT_LE(std::max(pixels.width, pixels.height), Graphics::kLargestSide);
    EXPECT_LE(pixels.width * pixels.height * 4, Graphics::kPictureBudget);
    EXPECT_GT(texture.size.width * texture.size.height, 1000) << "the beginning is kept";
    EXPECT_THAT(log.lines, Contains(testing::HasSubstr("is cut to its first")));
  }
}

// Each bad sequence becomes one question mark, as much of a letter's beginning as is sound counting as one sequence,
// and a text that has any says so in one line. The label is as wide as the mended text.
TEST(HostileAssets, ALabelShowsATextThatIsNoUtf8WithEachBadSequenceReplacedOnce) {
  const struct {
    const char* what;
    std::string bytes, shown;
  } cases[] = {
      {"sound", "Ok \u00e9t\u00e9 \U0001f600 \U0010ffff \ud7ff", "Ok \u00e9t\u00e9 \U0001f600 \U0010ffff \ud7ff"},
      {"lone continuations",
       "a\x80\x80"
       "b",
       "a??b"},
      {"a letter cut short", "\xe2\x82x\xf0\x9f\x98", "?x?"},
      {"a lead at the end", "ab\xc3", "ab?"},
      {"bytes that never begin a letter", "\xff\xfe\xc0\xc1", "????"},
      {"overlong forms", "\xc0\xaf\xe0\x80\xaf", "?????"},
      {"overlong forms of four bytes", "\xf0\x80\x80\x80\xf0\x8f\xbf\xbf", "????????"},
      {"a surrogate", "\xed\xa0\x80", "???"},
      {"beyond the last letter", "\xf4\x90\x80\x80", "????"},
      {"leads of letters beyond the last", "\xf5\x80\xf6\xf7", "????"},
  };
  Game game;
  for (const auto& [what, bytes, shown] : cases) {
    SCOPED_TRACE(what);
    const LoggedLines log;
    Layer& layer = game.emptyScene();
    const Label* made = layer.add<Label>(bytes, "Arial", 30);
    auto* changed = layer.add<Label>("Ok", "Arial", 30);
    changed->setText(bytes);
    const Size size = layer.add<Label>(shown, "Arial", 30)->size();
    for (const Label* label : {made, static_cast<const Label*>(changed)}) {
      EXPECT_EQ(label->text(), shown);
      EXPECT_EQ(label->size(), size);
    }
    const auto bad = std::ranges::count(shown, '?');
    const std::string said =
        "\"" + shown + "...\" has " + std::to_string(bad) + " sequences of bytes that are no UTF-8, each shown as ?";
    EXPECT_EQ(log.lines, std::vector<std::string>(bad ? 2 : 0, said)) << "one line for each label";
  }
}

// The baked assets, but for a text table whose every text is this, if it is given.
void packWithEveryText(const fs::path& pack, const std::optional<std::string>& text) {
  for (const auto& entry : fs::directory_iterator(PELMORA_ASSETS)) {
    fs::create_symlink(entry.path(), pack / entry.path().filename());
  }
  if (!text) return;
  const fs::path table = pack / "MultiLanguage.plist";
  std::string xml = readFile(table).value();
  constexpr std::string_view kOpen = "<string>";
  for (std::size_t at = xml.find(kOpen); at != std::string::npos; at = xml.find(kOpen, at)) {
    at += kOpen.size();
    const std::size_t end = xml.find("</string>", at);
    xml.replace(at, end - at, *text);
    at += text->size();
  }
  fs::remove(table);
  writeFile(table, xml);
}

// Every scene, its mini-games one over another, is opened, laid out and drawn over a damaged text table in about the
// time and memory that a sound one takes. The time is the process's on the processor, over all the scenes, which other
// work on a busy machine adds to far less than to the clock's. One such table once held the floor up for 8.6 s, and
// all the scenes for about fifty times as long as a sound one. The bound is a tenth of that.
TEST(HostileAssets, EverySceneOpensOverADamagedTextTableAsOverASoundOne) {
  constexpr double kSlowerAtMost = 5;
  constexpr std::size_t kMoreBytes = 20 << 20;
  struct Opening {
    double seconds = 0;
    // The most in use, a large block on the heap or mapped. The sanitizers' allocator leaves it 0.
    std::size_t heap = 0;
  };
  const auto openEveryScene = [](const std::optional<std::string>& text) {
    const TemporaryFolder pack;
    packWithEveryText(pack.path, text);
    Game game({.assets = pack.path});
    Opening opening;
    const std::clock_t start = std::clock();
    for (const SceneClass& scene : sceneClasses()) {
      SCOPED_TRACE(scene.name);
      game.open(scene.name);
      EXPECT_EQ(game.sceneName(), scene.name);
      game.wait(6);  // the floor is built behind its loading bar
      game.shot(pack.path / "shot.png");
      opening.heap = std::max(opening.heap, mallinfo2().uordblks + mallinfo2().hblkhd);
    }
    opening.seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return opening;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"bytes that only continue a letter", repeated("\x80", 20000)},
      {"letters of three bytes cut to two", repeated("\xe2\x82", 20000)},
      {"carriage returns", repeated("&#13;", 20000)},
      {"accents on one letter", "a" + repeated("\u0301", 20000)},
  };
  const Opening sound = openEveryScene(std::nullopt);
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    const Opening damaged = openEveryScene(text);
    EXPECT_LE(damaged.seconds, sound.seconds * kSlowerAtMost);
    EXPECT_LE(damaged.heap, sound.heap + kMoreBytes);
  }
}

// A figure of two bones: the arm waves, and its region is cut from a picture of the baked assets.
constexpr std::string_view kFigure = R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 50}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "arm"}],
  "attachments": {"arm": {"width": 40, "height": 100}},
  "clips": {"Wave": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [0.5, 90], [1, 0]]}}}}})";
constexpr std::string_view kAtlas = "White_Dot.png\n0 0 8 8 arm\n";

std::string changed(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  return result.replace(result.find(from), from.size(), to);
}

// A thousand bones, each the child of the one before, each scaling a millionfold: the pose runs past any float.
std::string chainOfGiants() {
  nlohmann::json figure = nlohmann::json::parse(kFigure);
  for (int i = 0; i < 1000; ++i) {
    figure["bones"].push_back({{"name", numbered("giant", i, "")},
                               {"parent", i ? numbered("giant", i - 1, "") : "arm"},
                               {"scaleX", 1e6},
                               {"scaleY", -1e6},
                               {"rotation", 1e6}});
    figure["slots"].push_back(
        {{"name", numbered("giant", i, "")}, {"bone", numbered("giant", i, "")}, {"attachment", "arm"}});
  }
  return figure.dump();
}

struct FigureCase {
  const char* what;
  std::string json, atlas;
  bool loads;
};

TEST(HostileAssets, ASkeletonOutOfAllReasonIsRefusedOrPosedWithoutHarm) {
  const std::string figure(kFigure), atlas(kAtlas);
  const std::string bones = R"([{"name": "root"}, {"name": "arm", "parent": "root", "y": 50}])";
  const std::vector<FigureCase> cases{
      {"sound", figure, atlas, true},
      {"random bytes", randomBytes(3000, 4), atlas, false},
      {"cut short", figure.substr(0, figure.size() / 2), atlas, false},
      {"arrays nested 100000 deep", repeated("[", 100000), atlas, false},
      {"objects nested 50000 deep", repeated(R"({"bones": )", 50000), atlas, false},
      {"a count of bones for the bones", changed(figure, bones, "1000000000"), atlas, false},
      {"a key a billion seconds in", changed(figure, "[1, 0]", "[1e9, 0]"), atlas, false},
      {"keys out of order", changed(figure, "[0.5, 90]", "[5, 90]"), atlas, false},
      {"a clip of no length", changed(figure, R"("duration": 1)", R"("duration": 0)"), atlas, false},
      {"a child before its parent",
       changed(figure, bones, R"([{"name": "arm", "parent": "root", "y": 50}, {"name": "root"}])"), atlas, false},
      {"a chain of giants", chainOfGiants(), atlas, true},
      {"an atlas of random bytes", figure, randomBytes(3000, 5), false},
      {"an atlas of no regions", figure, "White_Dot.png\n", false},
      {"an atlas of a giant picture", figure, changed(atlas, "White_Dot", "giant"), false},
      {"an atlas of regions a billion wide", figure, "White_Dot.png\n-1e9 1e9 1e9 1e9 arm\n", true},
      {"an atlas without the region", figure, "White_Dot.png\n0 0 8 8 leg\n", false},
  };
  const TemporaryFolder pack;
  copyTheDot(pack.path);
  writeFile(pack.path / "giant.png", pngOfSize(60000, 60000));
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  for (int i = 0; i < std::ssize(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string json = numbered("figure", i, ".json"), atlasFile = numbered("figure", i, ".atlas");
    writeFile(pack.path / json, cases[i].json);
    writeFile(pack.path / atlasFile, cases[i].atlas);
    Layer& layer = game.emptyScene();
    auto* shown = layer.add<Skeleton>(SkeletonData::load(json, atlasFile));
    EXPECT_EQ(shown->data().bones.empty(), !cases[i].loads);
    EXPECT_EQ(assets().missing().contains(json) || assets().missing().contains(atlasFile), !cases[i].loads);
    shown->setClip("Wave", true);
    game.wait(0.7);
    game.shot(pack.path / "shot.png");
  }
}

TEST(HostileAssets, APropertyListNestedTooDeepOrBrokenIsRefusedOrReadToItsDepth) {
  const std::string texture = "<key>texture</key><string>White_Dot.png</string>";
  const auto plist = [](const std::string& within) { return "<plist><dict>" + within + "</dict></plist>"; };
  const auto nested = [](std::string_view open, std::string_view close, int depth) {
    return repeated(open, depth) + repeated(close, depth);
  };
  const struct {
    const char* what;
    std::string xml;
    bool read;
  } cases[] = {
      {"broken", "<plist><dict>" + texture + "<key>", false},
      {"unclosed and deep", "<plist>" + repeated("<dict>", 20000), false},
      {"not a dictionary", "<plist><array>" + texture + "</array></plist>", false},
      {"arrays nested 10000 deep", plist(texture + "<key>deep</key>" + nested("<array>", "</array>", 10000)), true},
      {"dictionaries nested 100000 deep", plist(nested("<dict>", "</dict>", 100000) + texture), true},
  };
  const TemporaryFolder pack;
  copyTheDot(pack.path);
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  for (const auto& [what, xml, read] : cases) {
    SCOPED_TRACE(what);
    const std::string name = std::string(what) + ".plist";
    writeFile(pack.path / name, xml);
    EXPECT_EQ(assets().dictionary(name)["texture"].text, read ? "White_Dot.png" : "");
    EXPECT_EQ(assets().missing().contains(name), !read);
  }
}

TEST(HostileAssets, ParticlesAskedForWithoutMeasureStayFewAndSound) {
  const TemporaryFolder pack;
  copyTheDot(pack.path);
  std::string xml = "<plist><dict><key>texture</key><string>White_Dot.png</string>";
  for (const auto& [key, value] : {std::pair{"maxParticles", "1e9"},
                                   {"rate", "1e30"},
                                   {"life", "3e38"},
                                   {"duration", "-1"},
                                   {"startSize", "3e38"},
                                   {"endSize", "-3e38"},
                                   {"speed", "3e38"},
                                   {"gravityY", "-3e38"},
                                   {"spin", "3e38"},
                                   {"x", "1e38"}}) {
    xml += std::string("<key>") + key + "</key><real>" + value + "</real>";
  }
  writeFile(pack.path / "boundless.plist", xml + "</dict></plist>");
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  Layer& layer = game.emptyScene();
  layer.add<Particles>("boundless.plist");
  game.wait(5);
  const std::size_t shown = director().drawList().size();
  EXPECT_GT(shown, 10u);
  EXPECT_LT(shown, 5000u);
  game.shot(pack.path / "shot.png");
  EXPECT_FALSE(assets().missing().contains("boundless.plist"));
}

// An ID3 tag of `body` zeros, with its flags and size as given.
std::string id3Tag(std::string_view flagsAndSize, std::size_t body) {
  return "ID3\x04" + std::string(1, '\0') + std::string(flagsAndSize) + std::string(body, '\0');
}

// An ID3 tag of `version` that holds a title in the first encoding, whose frame states it holds `stated` bytes.
std::string titleTag(char version, std::uint32_t stated, std::string_view title) {
  const auto synchsafe = [](std::uint32_t n) {
    return (n & 0x7f) | (n & 0x3f80) << 1 | (n & 0x1fc000) << 2 | (n & 0xfe00000) << 3;
  };
  const std::string frame =
      "TIT2" + bigEndian(version == 4 ? synchsafe(stated) : stated) + std::string(3, '\0') + std::string(title);
  return "ID3" + std::string{version, '\0', '\0'} + bigEndian(synchsafe(frame.size())) + frame;
}

// The sound with the most that its encoder's tag can say it padded at each end: 4095 samples, which the decoder cuts.
std::string withLongestGaps(std::string sound) {
  sound.replace(sound.find("LAME") + 21, 3, "\xff\xff\xff");
  return sound;
}

std::string littleEndian(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(value >> 8 * i);
  return bytes;
}

// The footer of an APE tag of version 2, which states how long the tag is.
std::string apeFooter(std::uint32_t stated) {
  return "APETAGEX" + littleEndian(2000) + littleEndian(stated) + std::string(16, '\0');
}

// The game must find the same sounds missing without a sound device as with one, here on SDL's dummy driver, and those
// just the ones whose decoding yields no sound, whether played as an effect or as music.
TEST(HostileAssets, ASoundIsPlayedJustIfItYieldsSoundWithOrWithoutASoundDevice) {
  using namespace std::literals;
  const std::string sound = readFile(fs::path(PELMORA_ASSETS) / "Mop sweep.mp3").value();
  constexpr std::size_t kInfoFrame = 417;  // which says how long the sound is, and holds none of it
  const std::string info = sound.substr(0, kInfoFrame), tag = id3Tag("\0\0\0\0\x14"sv, 20);
  const auto titled = [&](char version, std::size_t length) {
    return titleTag(version, 1 + length, std::string(length, 'a')) + sound;
  };
  const std::vector<std::tuple<std::string, std::string, bool>> sounds{
      {"empty.mp3", "", false},
      {"header only.mp3", "ID3\x04", false},
      {"random.mp3", randomBytes(5000, 6), false},
      {"tag then garbage.mp3", "ID3" + randomBytes(5000, 7), false},
      {"frame sync then garbage.mp3", sound.substr(0, 4) + randomBytes(5000, 8), false},
      {"cut in its first frame of sound.mp3", sound.substr(0, kInfoFrame + 100), false},
      {"cut in half.mp3", sound.substr(0, sound.size() / 2), true},
      {"without its info frame.mp3", sound.substr(kInfoFrame), true},
      {"whole.mp3", sound, true},
      {"zeros between its tag and its first frame.mp3", tag + std::string(100, '\0') + sound, true},
      {"two tags.mp3", tag + tag + sound, true},
      {"a footer flag without a footer.mp3", id3Tag("\x10\0\0\0\x14"sv, 20) + sound, true},
      {"a tag size that is not synchsafe.mp3", id3Tag("\0\0\0\0\x90"sv, 0x90) + sound, true},
      {"a tag after its info frame.mp3", info + tag + sound.substr(kInfoFrame), true},
      {"gaps longer than its four frames of sound.mp3", withLongestGaps(sound.substr(0, 5 * kInfoFrame)), false},
      {"gaps longer than all its sound.mp3",
       withLongestGaps(readFile(fs::path(PELMORA_ASSETS) / "Tap Button.mp3").value()), false},
      // Tags are skipped unread, whatever their frames say.
      {"a long title.mp3", titled(4, 1439), true},
      {"a title of 8 KB in version 3.mp3", titled(3, 8 << 10), true},
      {"a title of 70 KB in version 3.mp3", titled(3, 70000), true},
      {"a title of 8 KB in version 4.mp3", titled(4, 8 << 10), true},
      {"a title of 70 KB in version 4.mp3", titled(4, 70000), true},
      {"a title that says it is longer than its tag.mp3", titleTag(3, 1 << 20, "a title") + sound, true},
      // The decoder stops where the info frame says that the sound ends, so what follows it is never sound.
      {"an ending tag of no length.mp3", sound + apeFooter(0), true},
      {"an ending tag longer than the file.mp3", sound + apeFooter(0xffffff), true},
      {"lyrics begun twice.mp3", sound + "LYRICSBEGINla la" + "LYRICSBEGINla" + "LYRICSEND", true},
      {"lyrics that do not start where their length says.mp3", sound + "LYRICSBEGIN999999LYRICS200", true},
      // The decoder finds its first frame past what is not one, and what it gives before an error or a cut is kept.
      {"a byte before its first frame.mp3", '\0' + sound, true},
      {"an ending tag after a frame cut short.mp3",
       sound.substr(0, 2 * kInfoFrame + 100) + "TAG" + std::string(125, '\0'), true},
      {"lost after two frames.mp3",
       sound.substr(0, 3 * kInfoFrame) + randomBytes(1500, 9) + sound.substr(3 * kInfoFrame), true},
  };
  const TemporaryFolder pack;
  for (const auto& [name, bytes, playable] : sounds) writeFile(pack.path / name, bytes);
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto mixer = desktop::openSoundDevice();
  for (engine::SoundDevice* device : {static_cast<engine::SoundDevice*>(nullptr), mixer.get()}) {
    SCOPED_TRACE(device ? "through the mixer" : "in silence");
    for (const bool music : {false, true}) {
      SCOPED_TRACE(music ? "as music" : "as an effect");
      Game game({.assets = pack.path, .sound = device});
      game.mayMissFiles = true;
      std::vector<std::string> played;
      for (const auto& [name, bytes, playable] : sounds) {
        SCOPED_TRACE(name);
        music ? audio().playMusic(name) : static_cast<void>(audio().play(name, true));
        EXPECT_EQ(assets().missing().contains(name), !playable);
        if (playable && !music) played.push_back(name);
      }
      EXPECT_THAT(game.looping(), testing::UnorderedElementsAreArray(played));
      audio().stopMusic();
    }
  }
  for (const auto& [name, bytes, playable] : sounds) {
    SCOPED_TRACE(name);
    EXPECT_EQ(mixer->playEffect(1, pack.path / name, false), playable);
    EXPECT_EQ(mixer->playMusic(pack.path / name), playable);
  }
}

// A skeleton whose every bone scales a millionfold, so that a figure of a few joints is posed beyond any float.
std::string swollen(const std::string& skeleton) {
  nlohmann::json figure = nlohmann::json::parse(skeleton);
  for (auto& bone : figure["bones"]) bone["scaleX"] = bone["scaleY"] = 1e6;
  return figure.dump();
}

// The ways to damage a file: those that any kind can suffer, then those of its own kind. The last leaves it sound.
std::vector<std::string> damagesOf(const fs::path& file, const std::string& sound) {
  const std::string extension = file.extension();
  std::vector<std::string> damages{"", sound.substr(0, sound.size() / 2), randomBytes(500, sound.size())};
  if (extension == ".png") {
    damages.insert(damages.end(), {pngOfSize(60000, 60000), pngOfSize(16000, 16000), pngOfSize(64, 64)});
  } else if (extension == ".json") {
    damages.insert(damages.end(), {repeated("[", 100000), R"({"bones": 1e9})", swollen(sound)});
  } else if (extension == ".atlas") {
    damages.push_back(sound.substr(0, sound.find('\n')) + "\n" + repeated("1e9 -1e9 1e9 1e9 head\n", 100));
  } else if (extension == ".plist") {
    damages.push_back(repeated("<plist><dict>", 10000));
  }
  damages.push_back(sound);
  return damages;
}

bool isGiant(const std::string& bytes) {
  const auto size = sizeOfPng(bytes);
  return size && size->pixels.width > Graphics::kLargestSide;
}

TEST(HostileAssets, EverySceneOpensOverDamagedFilesAndDrawsNoGiant) {
  const TemporaryFolder pack;
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(PELMORA_ASSETS)) names.insert(entry.path().filename());
  std::set<std::string> giants;
  std::map<std::string, int> ofKind;
  for (const fs::path& name : names) {
    const std::string sound = readFile(fs::path(PELMORA_ASSETS) / name).value();
    const auto damages = damagesOf(name, sound);
    const std::string& bytes = damages[ofKind[name.extension()]++ % damages.size()];
    if (isGiant(bytes)) giants.insert(name);
    writeFile(pack.path / name, bytes);
  }
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  game.wait(3);
  int giantsMet = 0;
  for (const SceneClass& scene : sceneClasses()) {
    SCOPED_TRACE(scene.name);
    game.open(scene.name);
    EXPECT_EQ(game.sceneName(), scene.name);
    mash(game, 3);
    for (const Node* node : allNodes("")) {
      const std::string file(node->file());
      if (!giants.contains(file)) continue;
      ASSERT_TRUE(assets().missing().contains(file)) << file;
      ++giantsMet;
    }
    game.shot(pack.path / "shot.png");
  }
  EXPECT_GT(giantsMet, 20);
}

}  // namespace

/*
 * Gives the game absent, cut, altered and oversized files and checks that it refuses them or reads
 * what it can, and plays on. The first tests damage assets in a temporary pack, the later ones the
 * settings file in a temporary data folder. Random damage comes from generators with a fixed seed,
 * so a failing round can be repeated.
 */
#include "engine/Png.h"
#include "tests/support/Game.h"

namespace {

namespace fs = std::filesystem;

// Throws if the asset is absent, so a test does not go on with empty bytes.
std::string baked(const char* name) { return readFile(fs::path(PELMORA_ASSETS) / name).value(); }

// Cut short, or with a few bytes changed for ones that mean something to the readers.
std::string damaged(std::string bytes, std::mt19937& random) {
  constexpr std::string_view kTelling = "0123456789-.e\"[]{}<>/,: \n\xff";
  // One time in four the bytes are cut, always to fewer than there were and perhaps to none. The
  // remainder needs bytes that are not empty.
  if (random() % 4 == 0) return bytes.substr(0, random() % bytes.size());
  for (int changes = 1 + random() % 3; changes > 0; --changes) {
    // The new byte may equal the old one, so the result can be the same as the input.
    bytes[random() % bytes.size()] = kTelling[random() % kTelling.size()];
  }
  return bytes;
}

TEST(BadFiles, WhatIsAbsentOrMalformedIsListedAndTheGameGoesOn) {
  const TemporaryFolder pack;
  const std::string picture = baked("levelback.png");
  writeFile(pack.path / "Default.png", picture.substr(0, picture.size() / 2));
  writeFile(pack.path / "main screen.mp3", "not a sound");
  writeFile(pack.path / "SkyParticle.plist", "<plist><dict>");
  writeFile(pack.path / "Arial.ttf", "not a font");
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  game.wait(3);
  game.open("Reception_View");
  mash(game, 10);
  game.shot(pack.path / "shot.png");
  // The first four are damaged, the others absent from the pack. Other names may be listed too, so
  // only these are required.
  EXPECT_THAT(assets().missing(), testing::IsSupersetOf({"Default.png", "main screen.mp3", "SkyParticle.plist", "Arial",
                                                         "boy.json", "pelmora.mp3", "Ok"}));
}

TEST(BadFiles, DamagedSkeletonsParticlesAndPicturesNeverCrashTheirReaders) {
  const TemporaryFolder pack;
  const std::string json = baked("DressUp_Baby.json"), atlas = baked("DressUp_Baby.atlas");
  const std::string plist = baked("ToolCompleteParticle.plist"), png = baked("White_Dot.png");
  // An atlas names its picture in its first line. Both pictures are copied whole, so that a sound
  // atlas finds its own.
  for (const std::string& name : {atlas.substr(0, atlas.find('\n')), std::string("particle_star.png")}) {
    writeFile(pack.path / name, baked(name.c_str()));
  }
  Game game({.assets = pack.path});
  game.mayMissFiles = true;
  std::mt19937 random(1);
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    Layer& layer = game.emptyScene();
    // Odd rounds damage the skeleton and even ones the atlas, so each is met beside a sound
    // partner.
    writeFile(pack.path / "a.json", round % 2 ? damaged(json, random) : json);
    writeFile(pack.path / "a.atlas", round % 2 ? atlas : damaged(atlas, random));
    writeFile(pack.path / numbered("", round, ".plist"), damaged(plist, random));
    auto* figure = layer.add<Skeleton>(SkeletonData::load("a.json", "a.atlas"));
    figure->setClip("Soap", true);
    layer.add<Particles>(numbered("", round, ".plist"));
    game.wait(0.3);
    refused += figure->data().bones.empty();
    EXPECT_EQ(figure->box().width == 0, figure->data().bones.empty());
    director().drawList();
    const std::string bytes = damaged(png, random);
    // Every chunk of a PNG carries a checksum, so any real change must be refused, and a change
    // that altered nothing accepted.
    EXPECT_EQ(sizeOfPng(bytes).has_value(), bytes == png);
  }
  // More than 50 refusals show that the damage bites; fewer than 300 show that some figures still
  // load and are posed.
  EXPECT_GT(refused, 50);
  EXPECT_LT(refused, 300);
}

TEST(BadFiles, DamagedSettingsNeverKeepTheGameFromTheFloor) {
  const TemporaryFolder data;
  const fs::path file = data.path / Settings::kFileName;
  const auto launchAndPlay = [&] {
    Game game({.data = data.path});
    EXPECT_TRUE(solve(game));
    mash(game, 8);
  };
  // The first run leaves a sound settings file, and each round below damages a fresh copy of it,
  // so damage does not build up.
  launchAndPlay();
  const std::string sound = readFile(file).value();
  std::mt19937 random(1);
  for (int round = 0; round < 30; ++round) {
    writeFile(file, damaged(sound, random));
    launchAndPlay();
  }
}

TEST(Settings, KeepTheirTypesAndValuesAcrossRuns) {
  const TemporaryFolder folder;
  const DataFolder data(folder.path / "new", ownFiles());
  {
    // Gone before the second one reads, so the values below can come only from the file.
    Settings first(data);
    first.store("flag", true);
    first.store("day", 31);
    first.store("ratio", 0.9f);
    first.store("huge", 1e10f);
    first.store("name", std::string("a \"b\""));
  }
  const Settings second(data);
  EXPECT_TRUE(second.getBool("flag"));
  EXPECT_EQ(second.getInt("day"), 31);
  // An exact comparison: the file must hold enough digits to give back the same float.
  EXPECT_EQ(second.getFloat("ratio"), 0.9f);
  EXPECT_EQ(second.getFloat("huge"), 1e10f);
  // Asked for as an int, neither 0.9 nor 1e10 is rounded or clamped; there is simply no value.
  EXPECT_EQ(second.find<int>("ratio"), std::nullopt);
  EXPECT_EQ(second.find<int>("huge"), std::nullopt);
  EXPECT_EQ(second.getString("name"), "a \"b\"");
  EXPECT_EQ(second.getInt("name"), 0);
}

// As an int, a float is read if it holds a whole number of the int's range, to the last digit that the file gives; a
// whole number beyond that range is a float all the same.
TEST(Settings, AFloatInTheFileIsAnIntIfItHoldsAWholeNumberOfTheIntsRange) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases{
      {"5.0", 5},
      {"16777217.0", 16777217},  // beyond a float's whole numbers
      {"-2147483648.0", INT32_MIN},
      {"2147483647.0", INT32_MAX},
      {"4.9999999999", std::nullopt},  // a float of it would be 5
      {"0.9", std::nullopt},
      {"2147483648.0", std::nullopt},
      {"-2147483649.0", std::nullopt},
      {"1e10", std::nullopt},
      {"3000000000", std::nullopt},
      {"-2147483649", std::nullopt},
  };
  const TemporaryFolder folder;
  const DataFolder data(folder.path, ownFiles());
  for (const auto& [number, whole] : cases) {
    SCOPED_TRACE(number);
    writeFile(folder.path / Settings::kFileName, R"({"n": )" + number + "}");
    const Settings settings(data);
    // 16777217 is 2^24 + 1, which a float would turn into 16777216, so the int must not be read by
    // way of one.
    EXPECT_EQ(settings.find<int>("n"), whole);
    EXPECT_EQ(settings.getFloat("n"), std::stof(number));
  }
}

// A sound file of that many bytes.
std::string paddedTo(std::uintmax_t size) {
  const std::string_view sound = R"({"day": 3})";
  // The spaces go in after the opening brace, where JSON ignores them: paddedTo(12) is the brace,
  // two spaces and the other nine characters. A size below 10 would wrap around.
  return std::string(sound.substr(0, 1)) + std::string(size - sound.size(), ' ') + std::string(sound.substr(1));
}

TEST(Settings, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const TemporaryFolder folder;
  const fs::path file = folder.path / Settings::kFileName;
  const DataFolder data(folder.path, ownFiles());
  constexpr std::uintmax_t kLargest = 1 << 20;
  // In turn: cut short, not an object, a number beyond a float beside a good one, nesting 100000
  // deep, and one byte over the 1 MiB limit.
  const std::array<std::string, 5> damage{R"({"day": 3)", "[1]", R"({"a": 1, "day": 1e99})", std::string(100000, '['),
                                          paddedTo(kLargest + 1)};
  for (const std::string& bytes : damage) {
    writeFile(file, bytes);
    Settings fresh(data);
    // Nothing is saved from a damaged file, not even the sound "a" of the third one.
    EXPECT_EQ(fresh.toJson(), "{}");
    fresh.store("day", 1);
    EXPECT_EQ(Settings(data).getInt("day"), 1) << "progress is kept afresh";
  }
  // "Later ones are kept as `settings.json.damaged2`, `3` and so on, every copy kept."
  for (std::size_t at = 0; at < damage.size(); ++at) {
    // The first copy has no number and the second has 2, so the five end in .damaged and .damaged2
    // to .damaged5.
    const std::string aside = file.string() + ".damaged" + (at == 0 ? "" : std::to_string(at + 1));
    EXPECT_EQ(readFile(aside).value_or(""), damage[at]) << aside;
  }

  writeFile(file, paddedTo(kLargest));
  EXPECT_EQ(Settings(data).getInt("day"), 3) << "a file of the largest size is read";
}

TEST(Settings, PlayGoesOnWhereNothingCanBeWritten) {
  const TemporaryFolder folder;
  writeFile(folder.path / "file", "");
  // A folder cannot be made beneath a plain file, so every attempt to save must fail without
  // stopping the game.
  Game game({.data = folder.path / "file" / "data"});
  game.wait(3);
  EXPECT_EQ(game.sceneName(), "Mainscreen");
  EXPECT_EQ(settings().getInt("Day_Count"), 1);
}

}  // namespace

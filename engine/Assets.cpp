/*
 * Loads files from the asset folder and turns them into textures and property lists. Pictures and
 * dictionaries are kept by name after the first request, failures included, so a bad file is not
 * tried again; text textures are requested anew at each call. Failures to read or parse go to
 * reportMissing, and the caller gets null or an empty value.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <fstream>

#include "engine/Log.h"
#include "engine/Png.h"

namespace engine {
namespace {

// Judged by the size found in the file, before the graphics layer is asked to load the picture.
bool fitsInMemory(Size pixels) {
  constexpr float kBytesAPixel = 4;
  return std::max(pixels.width, pixels.height) <= Graphics::kLargestSide &&
         pixels.width * pixels.height * kBytesAPixel <= Graphics::kPictureBudget;
}

}  // namespace

FileBytes readFile(const std::filesystem::path& file, std::uintmax_t limit) {
  std::error_code error;
  const auto length = std::filesystem::file_size(file, error);
  if (error) return {};
  if (length > limit) return {{}, true};
  std::string bytes(length, '\0');
  // A read that comes up short counts as a failure, so a partial file is never returned.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return {};
  return {std::move(bytes)};
}

void Assets::reportMissing(std::string_view name, std::string_view reason) {
  // Only the first reason for a name is logged: once read has reported a file as not found, the
  // complaint about its PNG data stays silent.
  if (missing_.emplace(name).second) log("assets", std::string(name) + ": " + std::string(reason));
}

std::optional<std::string> Assets::read(std::string_view name) {
  auto bytes = readFile(path(name), kLargestFile);
  if (!bytes) reportMissing(name, bytes.tooLarge ? "larger than an asset can be" : "not found");
  return bytes;
}

std::shared_ptr<Texture> Assets::picture(std::string_view name) {
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  // The null entry goes in first, so the failures below are remembered too.
  auto& picture = pictures_[std::string(name)];
  const auto size = sizeOfPng(read(name).value_or(""));
  if (!size) {
    reportMissing(name, "not a sound PNG file");
  } else if (!fitsInMemory(size->pixels)) {
    reportMissing(name, "larger than a picture can be");
  } else {
    picture = graphics_.picture(path(name), size->design);
  }
  return picture;
}

std::vector<std::string> Assets::picturesBeginning(std::span<const std::string_view> beginnings) const {
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that cannot be opened yields no entries, hence an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
    const std::string name = entry.path().filename();
    const auto begins = [&](std::string_view beginning) { return name.starts_with(beginning); };
    if (name.ends_with(".png") && std::ranges::any_of(beginnings, begins)) names.push_back(name);
  }
  return names;
}

std::shared_ptr<Texture> Assets::text(std::string_view font, float fontSize, const std::string& text, float wrapWidth) {
  const std::string file = std::string(font) + (font.ends_with(".ttf") ? "" : ".ttf");
  auto texture = graphics_.text(path(file), fontSize, text, wrapWidth);
  if (!texture) reportMissing(font, "not a readable font");
  return texture;
}

const Property& Assets::dictionary(std::string_view name) {
  if (const auto known = dictionaries_.find(name); known != dictionaries_.end()) return known->second;
  auto parsed = parsePlist(read(name).value_or(""));
  if (!parsed) reportMissing(name, "not a property list");
  // Map entries stay put when others are added, so references handed out earlier remain valid.
  return dictionaries_[std::string(name)] = std::move(parsed).value_or(Property{});
}

}  // namespace engine

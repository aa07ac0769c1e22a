// The asset folder. Whatever is asked for and cannot be had is logged once and listed, and the game goes on without it.
#pragma once

#include <map>
#include <set>

#include "engine/Platform.h"
#include "engine/Plist.h"

namespace engine {

// What a file holds, or nothing; and if nothing, whether that is for its size alone.
struct FileBytes : std::optional<std::string> {
  bool tooLarge = false;
};

class Assets {
 public:
  // The largest asset holds well under 1 MiB. One beyond this many bytes is damaged, and is not read: as many brackets
  // in a skeleton's file already take some 300 MB to parse.
  static constexpr std::uintmax_t kLargestFile = 4 << 20;

  Assets(std::filesystem::path folder, Graphics& graphics) : folder_(std::move(folder)), graphics_(graphics) {}

  std::filesystem::path path(std::string_view name) const { return folder_ / name; }
  // These return null or nothing on failure.
  std::optional<std::string> read(std::string_view name);
  std::shared_ptr<Texture> picture(std::string_view name);
  std::shared_ptr<Texture> text(std::string_view font, float fontSize, const std::string& text, float wrapWidth);
  // A property list whose root is a dictionary; an empty one on failure.
  const Property& dictionary(std::string_view name);

  std::vector<std::string> picturesBeginning(std::span<const std::string_view> beginnings) const;

  void reportMissing(std::string_view name, std::string_view reason);
  const std::set<std::string>& missing() const { return missing_; }

 private:
  std::filesystem::path folder_;
  Graphics& graphics_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> pictures_;
  std::map<std::string, Property, std::less<>> dictionaries_;
  std::set<std::string> missing_;
};

// Nothing if the file cannot be read; one of more than `limit` bytes is not read at all.
FileBytes readFile(const std::filesystem::path& file, std::uintmax_t limit = Assets::kLargestFile);

}  // namespace engine

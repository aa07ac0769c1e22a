/*
 * Reads a figure's atlas and JSON into one SkeletonData, turning names into list indices so that
 * playback need not look up bones, slots or attachments by name. The atlas comes first, since
 * attachments take their texture parts from it. Reader then goes through bones, attachments, slots
 * and clips, each stage looking up names that earlier ones stored. Any exception on the way leaves
 * the caller with empty data.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Director.h"

namespace engine {
namespace {

using nlohmann::json;

struct Atlas {
  std::shared_ptr<Texture> page;
  std::map<std::string, Rect> parts;
};

// The first line names the picture, and each later one holds x, y, width, height and a name. An
// unreadable file counts as empty text and fails at the first line.
std::optional<Atlas> readAtlas(std::string_view file) {
  std::istringstream lines(assets().read(file).value_or(""));
  std::string name;
  if (!std::getline(lines, name)) return std::nullopt;
  Atlas atlas{assets().picture(name), {}};
  if (!atlas.page) return std::nullopt;
  const auto [width, height] = atlas.page->size;
  // Skipping white space before getline lets a name contain spaces yet not begin with one.
  for (Rect r; lines >> r.x >> r.y >> r.width >> r.height >> std::ws && std::getline(lines, name);) {
    // Turns pixels counted from the top into fractions counted from the bottom. On a page 200
    // high, a part at y 50 with height 30 starts at 1 - 80 / 200 = 0.6.
    atlas.parts[name] = {r.x / width, 1 - r.top() / height, r.width / width, r.height / height};
  }
  // A word where a number belongs also ends the loop, but short of the end of the text, and eof()
  // tells the two apart.
  if (!lines.eof() || atlas.parts.empty()) return std::nullopt;
  return atlas;
}

// Any fault in the file throws, and load() turns that into a report.
class Reader {
 public:
  // The order matters: slots look up bones and attachments, and clips look up all three.
  Reader(const json& root, const Atlas& atlas) {
    data.page = atlas.page;
    for (const json& bone : root.at("bones")) readBone(bone);
    for (const auto& [name, entry] : root.at("attachments").items()) readAttachment(name, entry, atlas);
    for (const json& slot : root.at("slots")) readSlot(slot);
    for (const auto& [name, clip] : root.at("clips").items()) data.clips[name] = readClip(clip);
  }

  SkeletonData data;

 private:
  using Indices = std::map<std::string, int>;

  static float number(const json& value) {
    constexpr double kLargest = 1e6;
    // Checked as a double, before narrowing to float. A value that is not a number throws in
    // get().
    if (std::abs(value.get<double>()) > kLargest) throw std::range_error("a number is out of range");
    return value.get<float>();
  }
  static float number(const json& object, const char* key, float otherwise = 0) {
    // Only an absent key gets the default; one that is present with the wrong type still throws.
    return object.contains(key) ? number(object[key]) : otherwise;
  }
  static int indexOf(const Indices& indices, const std::string& name) {
    if (!indices.contains(name)) throw std::out_of_range("nothing is named " + name);
    return indices.at(name);
  }
  static int optionalIndex(const Indices& indices, const json& name) {
    return name.is_null() ? SkeletonData::kNone : indexOf(indices, name);
  }
  static const json& member(const json& object, const char* key) {
    // Static because a reference to it is returned. It is a JSON null, which iterates as empty and
    // which optionalIndex() reads as kNone, so absent lists and names need no case of their own.
    static const json kAbsent;
    return object.contains(key) ? object[key] : kAbsent;
  }
  static BonePose pose(const json& entry) {
    return {{number(entry, "x"), number(entry, "y")},
            number(entry, "rotation"),
            {number(entry, "scaleX", 1), number(entry, "scaleY", 1)}};
  }
  template <class Value, class Read>
  static std::vector<SkeletonData::Key<Value>> keys(const json& list, Read read) {
    std::vector<SkeletonData::Key<Value>> result;
    for (const json& key : list) result.push_back({number(key.at(0)), read(key)});
    // Playback searches the keys by halves and needs them in order. Equal times pass; 0, 0.5, 0.4
    // throws.
    if (!std::ranges::is_sorted(result, {}, &SkeletonData::Key<Value>::time))
      throw std::range_error("keys out of order");
    return result;
  }

  void readBone(const json& bone) {
    // The parent is looked up before this bone's own name is stored, so it must stand earlier in
    // the file. That rules out cycles and lets Skeleton::pose() work in one pass.
    data.bones.push_back({bone.at("name"), optionalIndex(bones_, member(bone, "parent")), pose(bone)});
    bones_[data.bones.back().name] = static_cast<int>(data.bones.size()) - 1;
  }

  void readAttachment(const std::string& name, const json& entry, const Atlas& atlas) {
    const BonePose at = pose(entry);
    const float width = number(entry.at("width"));
    const float height = number(entry.at("height"));
    // Stretches the unit square to the attachment's size and centres it on the origin: at 40 by
    // 20, its corners land on (-20, -10) and (20, 10). The attachment's own pose is applied after
    // this.
    const Transform centred{width, 0, 0, height, {-width / 2, -height / 2}};
    attachments_[name] = static_cast<int>(data.attachments.size());
    // The region defaults to the attachment's name; giving it lets several attachments show one
    // part. An unknown region throws.
    data.attachments.push_back(
        {Transform::of(at.position, at.rotation, at.scale) * centred, atlas.parts.at(entry.value("region", name))});
  }

  void readSlot(const json& slot) {
    data.slots.push_back(
        {slot.at("name"), indexOf(bones_, slot.at("bone")), optionalIndex(attachments_, member(slot, "attachment"))});
    slots_[data.slots.back().name] = static_cast<int>(data.slots.size()) - 1;
  }

  SkeletonData::Clip readClip(const json& entry) const {
    const auto single = [](const json& key) { return Point{number(key.at(1)), 0}; };
    const auto pair = [](const json& key) { return Point{number(key.at(1)), number(key.at(2))}; };
    const auto attachment = [this](const json& key) { return optionalIndex(attachments_, key.at(1)); };
    SkeletonData::Clip clip{number(entry.at("duration")), {}, {}};
    // A looping clip of length 0 would never use up its time, and the loop in Skeleton::tick()
    // would not end.
    if (clip.duration < kMoment) throw std::range_error("a clip has no length");
    for (const auto& [name, lists] : member(entry, "bones").items()) {
      clip.bones.push_back({indexOf(bones_, name), keys<Point>(member(lists, "rotate"), single),
                            keys<Point>(member(lists, "translate"), pair), keys<Point>(member(lists, "scale"), pair)});
    }
    for (const auto& [name, list] : member(entry, "slots").items()) {
      clip.slots.push_back({indexOf(slots_, name), keys<int>(list, attachment)});
    }
    return clip;
  }

  Indices bones_, slots_, attachments_;
};

SkeletonData read(std::string_view jsonFile, std::string_view atlasFile) {
  const auto text = assets().read(jsonFile);
  // Read even when the JSON text is absent, so that a bad atlas is reported in the same run.
  const auto atlas = readAtlas(atlasFile);
  if (!atlas) assets().reportMissing(atlasFile, "Error reading atlas file.");
  if (!text || !atlas) return {};
  try {
    return Reader(json::parse(*text), *atlas).data;
  } catch (const std::exception& error) {
    assets().reportMissing(jsonFile, std::string("Error reading skeleton data file. ") + error.what());
    return {};
  }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(std::string_view jsonFile, std::string_view atlasFile) {
  auto data = std::make_shared<SkeletonData>(read(jsonFile, atlasFile));
  // Set after a failed read too, so an empty figure can still tell which file it came from.
  data->file = jsonFile;
  return data;
}

}  // namespace engine

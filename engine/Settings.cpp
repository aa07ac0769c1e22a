#include "engine/Settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<Settings::Held> valueOf(const json& entry) {
  if (entry.is_boolean()) return entry.get<bool>();
  if (entry.is_string()) return entry.get<std::string>();
  if (!entry.is_number()) return std::nullopt;
  const auto number = entry.get<double>();
  if (entry.is_number_integer() && number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
  if (std::abs(number) <= FLT_MAX) return number;  // as a float, however it is written
  return std::nullopt;
}

// The text with each byte that is not UTF-8 replaced by U+FFFD, since the parser refuses the whole of a text that holds
// one.
std::string mended(const std::string& text) {
  return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

// What the store can keep of an entry of a file: not text that was mended, which is not what the file holds. Once the
// file is mended, any U+FFFD counts as mended.
std::optional<Settings::Held> keptOf(const std::string& key, const json& entry, bool textMended) {
  const auto wasMended = [&](const std::string& text) { return textMended && text.find("\xEF\xBF\xBD") != text.npos; };
  if (wasMended(key) || (entry.is_string() && wasMended(entry.get_ref<const std::string&>()))) return std::nullopt;
  return valueOf(entry);
}

// "1 key", "2 keys".
std::string counted(std::size_t keys) { return std::to_string(keys) + (keys == 1 ? " key" : " keys"); }

constexpr int kOneKeyALine = 0;
constexpr int kOneLine = -1;

std::string dumped(const json& value, int indent) {
  return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

json jsonOf(const Settings::Held& value) {
  return std::visit([](const auto& held) { return json(held); }, value);
}

// What an entry adds to the file on one line: the key, a colon, the value and a comma.
std::size_t bytesOnOneLine(const std::string& key, const Settings::Held& value) {
  return dumped(key, kOneLine).size() + dumped(jsonOf(value), kOneLine).size() + 2;
}

}  // namespace

Settings::Settings(const DataFolder& folder, TypeOfKey storedType)
    : folder_(folder), file_(folder.path() / kFileName), storedType_(std::move(storedType)) {
  std::error_code ignored;
  if (!fs::exists(file_, ignored)) return;
  // A few megabytes of brackets would take gigabytes to parse.
  const auto text = readFile(file_, kLargestFile);
  unreadable_ = !text && !text.tooLarge;
  if (unreadable_) {
    log("settings", "cannot read " + file_.string() + "; playing on without saving over it");
  } else if (!text) {
    setAside("");
  } else if (const auto blamed = load(*text)) {
    setAside(*blamed);
  }
}

Settings::Held Settings::held(Value value) {
  return std::visit([](auto&& kept) -> Held { return std::move(kept); }, std::move(value));
}

std::optional<int> Settings::wholeNumberIn(double real) {
  if (real != std::trunc(real) || real < INT32_MIN || real > INT32_MAX) return std::nullopt;
  return static_cast<int>(real);
}

bool Settings::readsAsItsType(const std::string& key) const {
  const auto type = storedType_ ? storedType_(key) : std::nullopt;
  if (!type) return true;  // a key of a store that names none is read as the type that it holds
  switch (*type) {
    case Type::Bool:
      return find<bool>(key).has_value();
    case Type::Int:
      return find<int>(key).has_value();
    case Type::Float:
      return find<float>(key).has_value();
    case Type::Text:
      return find<std::string>(key).has_value();
  }
  return false;
}

std::optional<std::string> Settings::load(const std::string& read) {
  // JSON allows a NUL byte nowhere, yet the parser ends its input at one: what follows would be lost at the next write.
  if (read.find('\0') != read.npos) return "";
  const std::string text = mended(read);
  const bool textMended = text != read;
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) return "";
  int dropped = 0;
  for (const auto& [key, entry] : object.items()) {
    const auto value = keptOf(key, entry, textMended);
    if (value) values_[key] = *value;
    if (!uses(key)) {
      dropped += !value;
    } else if (!value || !readsAsItsType(key)) {
      return key;
    }
  }
  if (dropped) {
    log("settings",
        file_.string() + ": the game drops " + counted(dropped) + " that it does not use, holding what it cannot keep");
  }
  return std::nullopt;
}

void Settings::setAside(const std::string& blamed) {
  values_.clear();
  std::error_code error;
  fs::path aside = file_.string() + ".damaged";
  for (int n = 2; fs::exists(aside, error); ++n) aside = file_.string() + ".damaged" + std::to_string(n);
  fs::rename(file_, aside, error);
  const std::string why = blamed.empty() ? "" : ", for the game cannot read what " + blamed + " holds";
  log("settings", file_.string() + " is damaged" + why + (error ? "" : "; it is kept as " + aside.string()));
}

std::string Settings::toJson() const {
  json object = json::object();
  for (const auto& [key, value] : values_) object[key] = jsonOf(value);
  const std::string text = dumped(object, kOneKeyALine);
  return text.size() <= kLargestFile ? text : dumped(object, kOneLine);
}

void Settings::keepWithinLargestFile() {
  const std::string over = file_.string() + " would be larger than " + std::to_string(kLargestFile) + " bytes";
  if (const auto unused = std::erase_if(values_, [this](const auto& entry) { return !uses(entry.first); })) {
    log("settings", over + ", so the game drops the " + counted(unused) + " that it does not use");
    if (toJson().size() <= kLargestFile) return;
  }
  std::vector<std::pair<std::size_t, std::string>> largest;
  std::size_t total = 1;  // the braces, less the last comma
  for (const auto& [key, value] : values_) {
    largest.emplace_back(bytesOnOneLine(key, value), key);
    total += largest.back().first;
  }
  std::ranges::sort(largest, std::greater{});
  int dropped = 0;
  for (; total > kLargestFile; ++dropped) {
    total -= largest[dropped].first;
    values_.erase(largest[dropped].second);
  }
  log("settings", over + " with the game's own keys alone, so it drops the largest " + counted(dropped));
}

bool Settings::flush() {
  std::string text = toJson();
  if (text.size() > kLargestFile) {
    keepWithinLargestFile();
    text = toJson();
  }
  return folder_.writeWhole(kFileName, text);
}

void Settings::store(const std::string& key, Value value) {
  Held kept = held(std::move(value));
  const auto known = values_.find(key);
  if (known != values_.end() && known->second == kept && !failing_) return;
  values_[key] = std::move(kept);
  if (unreadable_) return;
  const bool flushed = flush();
  if (!flushed && !failing_) log("settings", "cannot write " + file_.string() + "; progress will not be kept");
  failing_ = !flushed;
  if (flushed && onStored && values_.contains(key)) onStored(key);
}

}  // namespace engine

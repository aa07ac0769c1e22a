// The typed values that are kept between runs, as one JSON object in the data folder.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
 public:
  using Value = std::variant<bool, int, float, std::string>;
  static constexpr std::string_view kFileName = "settings.json";

  // A damaged file is set aside under another name, and the store starts empty.
  explicit Settings(const std::filesystem::path& folder);

  // An absent key, or one of another type, reads as false, 0 or empty.
  bool getBool(const std::string& key) const { return get<bool>(key); }
  int getInt(const std::string& key) const { return get<int>(key); }
  float getFloat(const std::string& key) const { return get<float>(key) + static_cast<float>(get<int>(key)); }
  std::string getString(const std::string& key) const { return get<std::string>(key); }
  // Writes and flushes. Killed at any moment, the file holds the old settings or the new.
  void store(const std::string& key, Value value);
  std::string toJson() const;

  // Hears of each write once it is on disk.
  std::function<void(const std::string& key)> onStored;

 private:
  template <class Type>
  Type get(const std::string& key) const {
    const auto found = values_.find(key);
    const Type* value = found == values_.end() ? nullptr : std::get_if<Type>(&found->second);
    return value ? *value : Type{};
  }
  bool load();
  void setAside();
  bool flush() const;

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool failing_ = false;
};

}  // namespace engine

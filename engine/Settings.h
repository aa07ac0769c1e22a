// The typed values that are kept between runs, as one JSON object in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class DataFolder;

class Settings {
 public:
  using Value = std::variant<bool, int, float, std::string>;
  // How a value is kept: a float as the double that the file holds, or as the float widened.
  using Held = std::variant<bool, int, double, std::string>;
  static constexpr std::string_view kFileName = "settings.json";
  // The real file holds a few KB. One beyond this many bytes is damaged, and is set aside without being read, so none
  // is ever written: see keepWithinLargestFile.
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  // The type that the game reads and writes under a key.
  enum class Type { Bool, Int, Float, Text };
  // The type of each key that the game uses, and nothing for one that it does not use.
  using TypeOfKey = std::function<std::optional<Type>(std::string_view key)>;

  // `storedType` names the keys that the game uses, and their types; unset, it uses every one, as the type that it
  // holds. A key that it does not use and whose value the store cannot hold (null, a list, an object, a number beyond
  // its types, text that is not UTF-8) is dropped. A damaged file is set aside whole under another name, and the store
  // starts empty: one that is not a JSON object, or in which a key that the game uses holds what `find` of its type
  // does not give, such a value among them. A file that cannot be read is left as it is: the store starts empty and
  // keeps what is stored only while the game runs.
  explicit Settings(const DataFolder& folder, TypeOfKey storedType = {});

  // An absent key, or one of another type, reads as false, 0 or empty.
  bool getBool(const std::string& key) const { return find<bool>(key).value_or(false); }
  int getInt(const std::string& key) const { return find<int>(key).value_or(0); }
  float getFloat(const std::string& key) const { return find<float>(key).value_or(0); }
  std::string getString(const std::string& key) const { return find<std::string>(key).value_or(""); }
  // Nothing where the key is absent or of another type. A whole number is also a float, and a float that holds a whole
  // number of the int's range is also an int: one read from the file, to its last digit.
  template <class Type>
  std::optional<Type> find(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    const Held& held = found->second;
    if constexpr (std::is_same_v<Type, float>) {
      if (const double* real = std::get_if<double>(&held)) return static_cast<float>(*real);
      if (const int* whole = std::get_if<int>(&held)) return static_cast<float>(*whole);
      return std::nullopt;
    } else {
      if (const Type* value = std::get_if<Type>(&held)) return *value;
      if constexpr (std::is_same_v<Type, int>) {
        if (const double* real = std::get_if<double>(&held)) return wholeNumberIn(*real);
      }
      return std::nullopt;
    }
  }
  // Writes and flushes. Killed at any moment, the file holds the old settings or the new.
  void store(const std::string& key, Value value);
  // The file as it is written: one key a line, or all on one line if only that keeps within kLargestFile.
  std::string toJson() const;

  // Hears of each write once it is on disk, with the key in the file.
  std::function<void(const std::string& key)> onStored;

 private:
  static Held held(Value value);
  static std::optional<int> wholeNumberIn(double real);
  bool uses(std::string_view key) const { return !storedType_ || storedType_(key); }
  bool readsAsItsType(const std::string& key) const;
  // Where the file is damaged, what is to blame: the key whose value the game does not read, or none where the file is
  // no JSON object. Nothing where it is read.
  std::optional<std::string> load(const std::string& read);
  void setAside(const std::string& blamed);
  // Where even one line would be larger than kLargestFile, drops the keys that the game does not use, and then the
  // largest of its own, which only a file made by hand can hold.
  void keepWithinLargestFile();
  bool flush();

  const DataFolder& folder_;
  std::filesystem::path file_;
  TypeOfKey storedType_;
  std::map<std::string, Held> values_;
  bool failing_ = false;
  bool unreadable_ = false;
};

}  // namespace engine

// XML property lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value as text ("true" and "false" included), or an array or a dictionary with its items.
struct Property {
  std::string key;  // within a dictionary
  std::string text;
  std::vector<Property> items;

  // An empty property if there is none.
  const Property& operator[](std::string_view name) const;
  float number(float otherwise = 0) const;
};

// Nothing unless the text is a property list whose root is a dictionary.
std::optional<Property> parsePlist(std::string_view xml);

}  // namespace engine

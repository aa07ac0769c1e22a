/*
 * Turns XML into a tree of Property values by recursion from the root dictionary. Lookups and
 * number() fall back on defaults, so a caller can chain them without checking each step.
 */
#include "engine/Plist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <utility>

namespace engine {
namespace {

constexpr int kDeepest = 16;

Property read(pugi::xml_node element, std::string key, int depth) {
  const std::string_view type = element.name();
  Property property{std::move(key), type == "true" || type == "false" ? element.name() : element.child_value(), {}};
  // Bounds the recursion: an element at depth 16 keeps its text but loses its items.
  if (depth == kDeepest) return property;
  std::string nextKey;
  for (const pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    if (child.name() == std::string_view("key")) {
      nextKey = child.child_value();
    } else {
      // The exchange spends the key on one value, so array items get an empty key.
      property.items.push_back(read(child, std::exchange(nextKey, {}), depth + 1));
    }
  }
  return property;
}

}  // namespace

const Property& Property::operator[](std::string_view name) const {
  static const Property kNone;
  const auto found = std::ranges::find(items, name, &Property::key);
  return found == items.end() ? kNone : *found;
}

float Property::number(float otherwise) const {
  float value = otherwise;
  // Text that is no number, or is out of range, leaves the default in place; "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return std::isfinite(value) ? value : otherwise;
}

std::optional<Property> parsePlist(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node root = document.child("plist").child("dict");
  if (!root) return std::nullopt;
  return read(root, {}, 0);
}

}  // namespace engine

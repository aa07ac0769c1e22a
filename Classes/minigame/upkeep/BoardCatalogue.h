// What a sign can be made of. Categories, items and pages count from 1, as the pictures' names do.
#pragma once

#include "Classes/toolkit/Conventions.h"

namespace sign {

// Categories take 1 to 7 and the six sticker slots carry on as 8 to 13, so one index can reach
// both the parts of a board and its slots.
enum : int { kStand = 1, kTitle, kDiscount, kStickers, kFrame, kPattern, kBackground };
constexpr int kLastCategory = kBackground;
constexpr int kFirstSlot = kLastCategory + 1;
constexpr int kLastSlot = kLastCategory + 6;
// The largest item count in the table below, the stickers' 12. Thumb arrays and loops are sized by
// it, so it must keep up with the table.
constexpr int kMostItems = 12;

struct Category {
  int items;
  int perPage;
  std::string_view prompt;
};

// Takes 1 to 7 and looks up number - 1 unchecked, so neither 0 nor a sticker slot may be passed.
inline const Category& categoryOf(int number) {
  static constexpr std::array kCategories{
      Category{6, 3, "Select the nice display.mp3"},
      Category{8, 4, "Pick a nice title.mp3"},
      Category{8, 3, "Select the things which have discount.mp3"},
      Category{12, 4, "Select a Nice Sticker.mp3"},
      Category{8, 3, "pick your favourite frame.mp3"},
      Category{7, 3, "CHOOSE YOUR FAVORITE PATTERN .mp3"},
      Category{9, 3, "select the background.mp3"},
  };
  return kCategories[number - 1];
}

inline std::string thumbPicture(int category, int item) {
  return numbered(numbered("BVPanel", category, "_Object_"), item);
}
inline std::string bigPicture(int category, int item) {
  return numbered(numbered("BVPanel", category, "UsedObject_"), item);
}
inline std::string smallPicture(int category, int item) {
  return numbered(numbered("BV_SmallBoard", category, "Item"), item);
}

}  // namespace sign

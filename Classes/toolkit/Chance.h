// Draws from the game's one stream of random numbers.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Director.h"

// 0 to count - 1.
inline int randomBelow(std::size_t count) { return static_cast<int>(engine::random32() % count); }
// Both ends included.
inline int randomInt(int least, int most) { return least + randomBelow(most - least + 1); }
inline float randomReal(float from, float to) {
  return from + (to - from) * static_cast<float>(engine::random32() / static_cast<double>(UINT32_MAX));
}

// In whole units, both corners included.
inline engine::Point randomPoint(engine::Point least, engine::Point most) {
  const auto along = [](float from, float to) { return from + static_cast<float>(randomBelow(to - from + 1)); };
  return {along(least.x, most.x), along(least.y, most.y)};
}

// The list must not be empty.
template <class List>
auto randomOf(const List& list) {
  return list[randomBelow(std::size(list))];
}

template <class List>
List shuffled(List list) {
  for (int done = 0; randomBelow(250) >= done; ++done) {
    for (std::size_t i = 1; i < list.size(); ++i) std::swap(list[i], list[randomBelow(i + 1)]);
  }
  return list;
}

// `count` different numbers of least..most, in random order.
inline std::vector<int> dealDistinct(int count, int least, int most) {
  std::vector<int> dealt;
  while (std::ssize(dealt) < std::min(count, most - least + 1)) {
    const int number = randomInt(least, most);
    if (std::ranges::find(dealt, number) == dealt.end()) dealt.push_back(number);
  }
  return dealt;
}

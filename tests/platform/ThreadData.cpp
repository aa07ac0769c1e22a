// A library with a block of thread data of its own, which a test of the leak check loads.
#include <array>

extern "C" std::array<void*, 3>* threadData() {
  static thread_local std::array<void*, 3> data;
  return &data;
}

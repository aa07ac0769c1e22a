// Touches and keys, on their way from the platform to the nodes of the running scene.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Director;
class Node;

// Points are on the screen, in design units.
struct Touch {
  int finger;
  Point location;
  Point previous;
};

using Touches = std::span<const Touch>;

// Back, or Escape: the only key that a platform forwards, on its release.
constexpr int kBackKey = 6;

struct Listeners {
  // One finger at a time: `began` returns true to hold the finger, and no other is heard until that one lifts.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved, ended;
  // Keeps a finger that it holds from the nodes behind.
  bool swallows = false;
  // Several fingers, in the order in which they came down. A move brings all that are held, so that a pinch also
  // works with one finger at rest.
  std::function<void(Touches)> allBegan, allMoved, allEnded;
  std::function<void(int key)> keyReleased;
};

class Input {
 public:
  explicit Input(Director& director) : director_(director) {}

  // The program-wide switch. What arrives while it is off is dropped.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // While off, as at the start, a finger that comes down beside another is ignored.
  void setMultiTouch(bool on) { multiTouch_ = on; }

  // For the platform. Moves are gathered and delivered once a frame.
  void press(int finger, Point location);
  void move(int finger, Point location);
  void release(int finger);
  void releaseKey(int key);

 private:
  friend class Director;

  struct Finger {
    Touch touch;
    Point latest;
    std::vector<Node*> holders;
  };

  void deliverMoves();
  void deliverMoves(std::span<Finger> moving);
  void forget(const Node& node);
  bool isOpen() const;
  bool holdsAFinger(const Node* node) const;
  std::vector<Node*> listeningNodes() const;
  std::vector<Finger>::iterator find(int finger);

  Director& director_;
  std::vector<Finger> fingers_;
  bool enabled_ = true;
  bool multiTouch_ = false;
};

}  // namespace engine

// A window-sized off-screen picture that keeps what is drawn into it.
#pragma once

#include "engine/Node.h"

namespace engine {

class Canvas : public Node {
 public:
  // Placed at the window's centre, where it covers its parent's space one to one.
  Canvas();
  std::string_view kind() const override { return "canvas"; }

  void clear();
  // Draws the node as it is now, by its own transform and no ancestor's.
  void stamp(Node& node);
  // Upright, and without alpha; empty if it cannot be had.
  std::string png();

 private:
  void flush();
  void paint(DrawList& list, const Transform& transform) override;

  // Stamps wait here until the pixels are needed, or until there are many: a stroke is then one batch, and a run that
  // never draws needs none, yet stamps that nothing draws cannot pile up.
  DrawList pending_;
  std::shared_ptr<Texture> surface_;
};

}  // namespace engine

// Brings pictures to the graphics card a few at a time, by drawing them unseen, so that the scene which then shows them
// all at once does not stall. In a run that never draws it does nothing.
#pragma once

#include "Classes/toolkit/Conventions.h"

class Preloader : public Node {
 public:
  // Every picture whose name has one of these beginnings.
  explicit Preloader(std::span<const std::string_view> beginnings) : beginnings_(beginnings) {}

 private:
  void paint(DrawList& list, const Transform& transform) override;

  std::span<const std::string_view> beginnings_;
  std::vector<std::string> waiting_;
  DrawList loaded_;
};

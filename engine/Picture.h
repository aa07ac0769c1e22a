// A picture from a file, and the two things that are made of one.
#pragma once

#include "engine/Node.h"

namespace engine {

// One whose file cannot be read has size 0 and draws nothing.
class Picture : public Node {
 public:
  explicit Picture(std::string_view file) { setPicture(file); }
  std::string_view kind() const override { return "picture"; }
  std::string_view file() const override { return file_; }

  // Shows another file, and takes its size.
  void setPicture(std::string_view file);
  // Shows another file within the rectangle that the picture has.
  void setTexture(std::string_view file);
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  void setBlend(Blend blend) { blend_ = blend; }

 protected:
  void paint(DrawList& list, const Transform& transform) override { paintLeftPart(list, transform, 1); }
  void paintLeftPart(DrawList& list, const Transform& transform, float fraction) const;

 private:
  std::string file_;
  std::shared_ptr<Texture> texture_;
  Blend blend_;
  bool mirrored_ = false;
};

// A picture that is shown from its left edge, as far as its percentage.
class ProgressBar : public Picture {
 public:
  using Picture::Picture;
  std::string_view kind() const override { return "progress"; }
  float percent() const { return percent_; }
  void setPercent(float percent);

 private:
  void paint(DrawList& list, const Transform& transform) override { paintLeftPart(list, transform, percent_ / 100); }

  float percent_ = 0;
};

// A menu of one button. While shown it keeps its touches from the nodes behind, and answers when one lifts on it.
class MenuButton : public Picture {
 public:
  MenuButton(std::string_view file, std::function<void(MenuButton&)> onTap);
};

}  // namespace engine

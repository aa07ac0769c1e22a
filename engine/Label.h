// A text, white unless it is given a colour. Its size is known as soon as it is set.
#pragma once

#include "engine/Node.h"

namespace engine {

class Label : public Node {
 public:
  // `font` is a font's name, or a ".ttf" file.
  Label(std::string_view text, std::string_view font, float fontSize);
  std::string_view kind() const override { return "label"; }

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float fontSize);
  // The label takes this size, and wraps its text inside from the top left.
  void setBox(Size box);
  // Makes the font smaller if the present text is wider than the box.
  void wrapText(Size box);

 private:
  void layOut();
  void paint(DrawList& list, const Transform& transform) override;

  std::string text_;
  std::string font_;
  float fontSize_;
  std::optional<Size> box_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine

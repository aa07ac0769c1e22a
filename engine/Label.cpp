/*
 * Lays a text out into a texture and draws it. Each setter that affects the look goes through
 * layOut(), which keeps texture and size in step.
 */
#include "engine/Label.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// The text as UTF-8, which is what is measured and drawn, and a line in the log if it was not.
std::string mended(std::string_view text) {
  auto [valid, replaced] = asUtf8(text);
  if (replaced) {
    log("text", "\"" + valid.substr(0, bytesOf(valid, 24)) + "...\" has " + std::to_string(replaced) +
                    " sequences of bytes that are no UTF-8, each shown as ?");
  }
  return valid;
}

}  // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize)
    : text_(mended(text)), font_(font), fontSize_(fontSize) {
  layOut();
}

void Label::setText(std::string_view text) {
  text_ = mended(text);
  layOut();
}

void Label::setFontSize(float fontSize) {
  fontSize_ = fontSize;
  layOut();
}

void Label::setBox(Size box) {
  box_ = box;
  layOut();
}

void Label::wrapText(Size box) {
  // Truncated so that the size is never rounded up: a text 300 wide at size 40, for a box 200
  // wide, gets 26 rather than 26.67.
  if (size().width > box.width) setFontSize(std::trunc(box.width / size().width * fontSize_));
}

void Label::layOut() {
  texture_ = assets().text(font_, fontSize_, text_, box_ ? box_->width : 0);
  setSize(box_.value_or(texture_ ? texture_->size : Size{}));
}

void Label::paint(DrawList& list, const Transform& transform) {
  if (!texture_ || text_.empty()) return;
  const Size written = texture_->size;
  // With y up, this pins the text to the top of the box: a height of 100 with 30 written starts at
  // 70.
  list.push_back(quad(texture_, transform, {0, size().height - written.height, written.width, written.height}));
}

}  // namespace engine

#include "engine/Canvas.h"

#include "engine/Director.h"

namespace engine {
namespace {

// Stamps that wait at most, some 5 MB: several times what a whole repair or cleaning stamps.
constexpr std::size_t kMostPending = 1 << 16;

}  // namespace

Canvas::Canvas() {
  setSize(kWindow);
  setPosition(kWindowCentre);
}

void Canvas::clear() {
  pending_.clear();
  surface_.reset();
}

void Canvas::stamp(Node& node) {
  node.draw(pending_, {});
  if (pending_.size() >= kMostPending) flush();
}

void Canvas::flush() {
  Graphics& graphics = director().platform.graphics;
  if (!surface_) surface_ = graphics.surface(size());
  if (!pending_.empty()) graphics.drawInto(*surface_, pending_);
  pending_.clear();
}

std::string Canvas::png() {
  flush();
  return director().platform.graphics.png(*surface_);
}

void Canvas::paint(DrawList& list, const Transform& transform) {
  if (!surface_ && pending_.empty()) return;
  flush();
  list.push_back(quad(surface_, transform, extent()));
}

}  // namespace engine

/*
 * Keeps the tree of nodes in drawing order, derives transforms from their placement and steps
 * their actions. adopt() sets the order on insertion, and collect() and draw() rely on it to split
 * children into those behind the node and those in front. Actions are found by serial number, so
 * that the list may change while one of them runs.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

Node* Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  // Goes behind siblings of equal z in the list, which keeps arrival order: among z 0, 0, 1 a new
  // 0 lands at index 2.
  const auto after = std::ranges::upper_bound(children_, z, {}, [](const auto& sibling) { return sibling->z_; });
  return children_.insert(after, std::move(child))->get();
}

std::unique_ptr<Node> Node::release(Node& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> owned = std::move(*place);
  children_.erase(place);
  owned->parent_ = nullptr;
  return owned;
}

void Node::removeFromParent() {
  if (!parent_) return;
  for (Node* node : flattened()) {
    node->stopActions();
    node->unscheduleAll();
  }
  // Ownership passes to the director instead of ending here, so that a node can remove itself
  // while one of its own members is running.
  director().discard(parent_->release(*this));
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  // The parent is kept in a local because release() clears parent_. Taking the node out and
  // adopting it again restores the sorted order.
  if (Node* owner = parent_) owner->adopt(owner->release(*this), z);
}

void Node::collect(std::vector<Node*>& nodes) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(nodes);
  nodes.push_back(this);
  for (; child != children_.end(); ++child) (*child)->collect(nodes);
}

std::vector<Node*> Node::flattened() {
  std::vector<Node*> nodes;
  collect(nodes);
  return nodes;
}

bool Node::isShown() const { return visible_ && scale_.x != 0 && scale_.y != 0 && (!parent_ || parent_->isShown()); }

Transform Node::toParent() const {
  const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Negated because rotation_ is clockwise while Transform::of turns anticlockwise.
  Transform transform = Transform::of({}, -rotation_, scale_);
  const Point pivotShift = transform(pivot);
  // With size 100 x 50, a central anchor and scale 2, the pivot (50, 25) maps to (100, 50).
  // Normally the shift is position - (100, 50), which puts the pivot at the position. Placed by
  // corner it is position - (50, 25), which puts the pivot at position + (50, 25), where it would
  // be unscaled.
  transform.shift = placedByCorner_ ? position_ + (pivot - pivotShift) : position_ - pivotShift;
  return transform;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

void Node::run(Action action, int tag) {
  action->start(*this);
  actions_.push_back(std::make_shared<Running>(Running{std::move(action), {*this}, tag, nextSerial()}));
}

template <class Test>
void Node::stopActionsIf(Test test) {
  // The assignment is intended: it marks the run as stopped for whoever still shares it, and its
  // value tells erase_if to drop the entry.
  std::erase_if(actions_, [&](const auto& running) { return running->run.stopped = test(*running); });
}

void Node::stopActions() {
  stopActionsIf([](const Running&) { return true; });
}

void Node::stopActions(int tag) {
  stopActionsIf([=](const Running& running) { return running.tag == tag; });
}

void Node::finishAction(int tag) {
  const auto found = std::ranges::find(actions_, tag, [](const auto& running) { return running->tag; });
  if (found == actions_.end()) return;
  // This copy keeps the action alive once it is erased. Erasing comes first, so that anything the
  // last step does no longer finds it in the list.
  const std::shared_ptr<Running> running = *found;
  actions_.erase(found);
  running->action->advance(running->run, std::numeric_limits<float>::max());
}

bool Node::runsAction(int tag) const {
  return std::ranges::any_of(actions_, [=](const auto& running) { return running->tag == tag; });
}

// A step may start or stop any action of this node, so the next one is looked up afresh each time.
void Node::advanceActions(double seconds, Serial frame) {
  for (Serial last = 0;;) {
    // Needs serials that rise along the list. It works even if the entry for `last` is gone: with
    // serials 3, 5, 9 and frame 7, 3 and 5 advance and 9 waits.
    const auto next = std::ranges::upper_bound(actions_, last, {}, [](const auto& entry) { return entry->serial; });
    if (next == actions_.end() || (*next)->serial > frame) return;
    const std::shared_ptr<Running> running = *next;
    last = running->serial;
    if (running->action->advance(running->run, seconds)) std::erase(actions_, running);
  }
}

Listeners& Node::listeners() {
  if (!listeners_) listeners_ = std::make_unique<Listeners>();
  return *listeners_;
}

void Node::draw(DrawList& list, const Transform& outer) {
  if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
  const Transform transform = outer * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw(list, transform);
  // Opacity 0 skips only the node's own painting; its children are still drawn.
  if (opacity_ > 0) paint(list, transform);
  for (; child != children_.end(); ++child) (*child)->draw(list, transform);
}

Quad Node::quad(std::shared_ptr<Texture> texture, const Transform& transform, const Rect& area) const {
  // The inner transform stretches the unit square over `area`, so (1, 1) lands on its upper-right
  // corner.
  return {std::move(texture), transform * Transform{area.width, 0, 0, area.height, {area.x, area.y}}, kWholeTexture,
          colour_, opacity_};
}

}  // namespace engine

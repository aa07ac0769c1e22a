// The scene graph. A parent owns its children; a node that is removed lives until the event or frame is over.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Scheduler.h"

namespace engine {

using DrawList = std::vector<Quad>;

class Node {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  virtual std::string_view kind() const { return "node"; }
  // The file that the node shows, if any.
  virtual std::string_view file() const { return {}; }

  // The tree. Children are kept in drawing order: by z, then by arrival. Those below z 0 are behind the parent.
  template <class Child, class... Arguments>
  Child* add(Arguments&&... arguments) {
    return addAt<Child>(0, std::forward<Arguments>(arguments)...);
  }
  template <class Child, class... Arguments>
  Child* addAt(int z, Arguments&&... arguments) {
    return static_cast<Child*>(adopt(std::make_unique<Child>(std::forward<Arguments>(arguments)...), z));
  }
  Node* adopt(std::unique_ptr<Node> child, int z);
  // Also ends the actions and callbacks of the node and of all below it.
  void removeFromParent();
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* childByTag(int tag) const;
  int z() const { return z_; }
  // Counts as a new arrival, unless z stays what it was.
  void setZ(int z);
  // This node and all below it, in drawing order.
  std::vector<Node*> flattened();

  Point position() const { return position_; }
  void setPosition(Point position) { position_ = position; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScaleX(float x) { scale_.x = x; }
  void setScaleY(float y) { scale_.y = y; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // The point that the node is placed, turned and scaled by, in fractions of its size.
  void setAnchor(Point anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // False if it or an ancestor is hidden or at scale 0.
  bool isShown() const;
  // Opacity and colour do not pass to children.
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  Colour colour() const { return colour_; }
  void setColour(Colour colour) { colour_ = colour; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // A node's own space starts at its lower-left corner. Boxes ignore visibility, opacity and children.
  Transform toParent() const;
  Transform toScreen() const;
  Point toLocal(Point onScreen) const { return toScreen().undo(onScreen); }
  Rect box() const { return toParent()(extent()); }
  Rect screenBox() const { return toScreen()(extent()); }

  void run(Action action, int tag = kNoTag);
  void stopActions();
  void stopActions(int tag);
  // Runs the action with this tag to its end at once.
  void finishAction(int tag);
  int actionCount() const { return static_cast<int>(actions_.size()); }
  bool runsAction(int tag) const;

  // Callbacks are members of the node, or of a helper that lives as long as it does: {helper, &Helper::member}.
  // One that is pending already keeps its time. A delay of 0 is the next frame.
  void scheduleOnce(Callback callback, float delay) { scheduler_.add(std::move(callback), delay, false); }
  void scheduleEvery(Callback callback, float period) { scheduler_.add(std::move(callback), period, true); }
  void unschedule(const Callback& callback) { scheduler_.cancel(callback); }
  bool isScheduled(const Callback& callback) const { return scheduler_.isPending(callback); }
  void unscheduleAll() { scheduler_.cancelAll(); }
  template <class Self>
  void scheduleOnce(void (Self::*member)(), float delay) {
    scheduleOnce({static_cast<Self*>(this), member}, delay);
  }
  template <class Self>
  void scheduleEvery(void (Self::*member)(), float period) {
    scheduleEvery({static_cast<Self*>(this), member}, period);
  }
  template <class Self>
  void unschedule(void (Self::*member)()) {
    unschedule({static_cast<Self*>(this), member});
  }
  template <class Self>
  bool isScheduled(void (Self::*member)()) {
    return isScheduled({static_cast<Self*>(this), member});
  }

  // What the node hears while it is in the running scene. Nodes in front hear first.
  Listeners& listeners();

  // Appends the node and all that it shows below it, with `outer` as its parent's transform.
  void draw(DrawList& list, const Transform& outer);

 protected:
  // Called once a frame, after all actions and before all callbacks.
  virtual void tick(float /*seconds*/) {}
  virtual void paint(DrawList& /*list*/, const Transform& /*transform*/) {}
  // What the node covers, in its own space.
  virtual Rect extent() const { return {0, 0, size_.width, size_.height}; }
  void setSize(Size size) { size_ = size; }
  void placeByCorner() { placedByCorner_ = true; }
  // A quad in the node's colour and opacity that covers `area` of its own space.
  Quad quad(std::shared_ptr<Texture> texture, const Transform& transform, const Rect& area) const;
  std::unique_ptr<Node> release(Node& child);

 private:
  friend class Director;
  friend class Input;

  struct Running {
    Action action;
    ActionRun run;
    int tag;
    Serial serial;
  };

  void collect(std::vector<Node*>& nodes);
  void advanceActions(double seconds, Serial frame);
  template <class Test>
  void stopActionsIf(Test test);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::shared_ptr<Running>> actions_;  // shared with the frame that is advancing one
  Scheduler scheduler_;
  std::unique_ptr<Listeners> listeners_;
  Point position_;
  Point scale_{1, 1};
  Point anchor_{0.5f, 0.5f};
  Size size_;
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = kNoTag;
  Colour colour_;
  std::uint8_t opacity_ = 255;
  bool visible_ = true;
  bool placedByCorner_ = false;
};

// Window-sized, placed by its lower-left corner, and scaled about its anchor.
class Layer : public Node {
 public:
  Layer() {
    setSize(kWindow);
    placeByCorner();
  }
  std::string_view kind() const override { return "layer"; }
};

}  // namespace engine

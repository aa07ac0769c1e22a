/*
 * Finds nodes in the running scene by the start of their picture's file name, and tells which can
 * be seen. Each query walks the scene graph afresh, and with no running scene the searches come
 * back empty.
 */
#include "tools/drive/Sight.h"

#include "Classes/minigame/Popups.h"

namespace drive {
namespace {

std::vector<Node*> everything() {
  Scene* scene = director().runningScene();
  return scene ? scene->flattened() : std::vector<Node*>{};
}

// Takes the last node for the front one, which relies on flattened() listing nodes from back to
// front.
const Node* frontmost(const Nodes& nodes) { return nodes.empty() ? nullptr : nodes.back(); }

// A pop-up is a child of the scene's one layer.
template <class Kind>
bool isFullyUp() {
  const Scene* scene = director().runningScene();
  return scene && !scene->children().empty() &&
         std::ranges::any_of(scene->children().front()->children(), [](const auto& node) {
           // The scale must be exactly 1, so a pop-up at any other scale does not count as up.
           return node->kind() == "layer" && node->scaleX() == 1 && dynamic_cast<const Kind*>(node.get());
         });
}

}  // namespace

Nodes allNodes(std::string_view prefix) {
  Nodes found;
  for (const Node* node : everything()) {
    // Nodes without a file are skipped even for an empty prefix, which would match them.
    if (!node->file().empty() && node->file().starts_with(prefix)) found.push_back(node);
  }
  return found;
}

Nodes seenNodes(std::string_view prefix) {
  Nodes found = allNodes(prefix);
  std::erase_if(found, std::not_fn(isSeen));
  return found;
}

const Node* anyNode(std::string_view prefix) { return frontmost(allNodes(prefix)); }

const Node* seenNode(std::string_view prefix) { return frontmost(seenNodes(prefix)); }

bool isSeen(const Node* node) {
  return node->isShown() && node->opacity() != kClear &&
         node->screenBox().intersects({0, 0, kWindow.width, kWindow.height});
}

const Node& found(const Node* node) {
  // A player may let this escape: solve() catches it and returns false.
  if (!node) throw NotFound();
  return *node;
}

Point centreOf(const Node* node) { return found(node).screenBox().centre(); }

// The point is in the coordinates of the node's parent, so the node must have one.
Point onScreenBeside(const Node* node, Point point) { return found(node).parent()->toScreen()(point); }

std::vector<std::string> seenTexts() {
  std::vector<std::string> texts;
  for (const Node* node : everything()) {
    if (const auto* label = dynamic_cast<const Label*>(node); label && isSeen(label)) texts.push_back(label->text());
  }
  return texts;
}

bool isBoardUp() { return isFullyUp<CompletionBoard>(); }

bool isQuitPopupUp() { return isFullyUp<QuitPopup>(); }

}  // namespace drive

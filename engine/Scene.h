// The root of one screen, and the kind of scene that carries one screen into the next.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// Scaled about its top centre, so that a squeeze frees a band at the bottom.
class Scene : public Layer {
 public:
  explicit Scene(std::string_view name) : name_(name) { setAnchor({0.5f, 1}); }
  std::string_view kind() const override { return "scene"; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// Give one to Director::replace. Both scenes run, behind whatever the transition adds at z 0 and above, and input is
// off from its start to its end. The incoming scene is hidden until swap().
class Transition : public Scene {
 public:
  Transition(std::string_view name, std::unique_ptr<Scene> incoming);

 protected:
  void swap();
  // On the next frame the incoming scene takes the transition's place.
  void finish();

 private:
  friend class Director;
  void begin(std::unique_ptr<Scene> outgoing);
  void handOver();

  Node* incoming_;
  Node* outgoing_ = nullptr;
};

}  // namespace engine

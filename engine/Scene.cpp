/*
 * Owns both scenes as children of the transition while it runs, then hands the incoming one to the
 * director as the scene in its own right.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Transition::Transition(std::string_view name, std::unique_ptr<Scene> incoming)
    : Scene(name), incoming_(adopt(std::move(incoming), -1)) {
  incoming_->setVisible(false);
}

void Transition::begin(std::unique_ptr<Scene> outgoing) { outgoing_ = adopt(std::move(outgoing), -2); }

void Transition::swap() {
  incoming_->setVisible(true);
  if (outgoing_) outgoing_->setVisible(false);
}

void Transition::finish() {
  swap();
  scheduleOnce(&Transition::handOver, 0);
}

void Transition::handOver() {
  incoming_->setZ(0);
  // Released first, so that the incoming scene is no longer the transition's child when it is
  // replaced.
  director().replace(std::unique_ptr<Scene>(static_cast<Scene*>(release(*incoming_).release())));
}

}  // namespace engine

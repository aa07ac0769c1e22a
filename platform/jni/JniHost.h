// The bridge to a Java host. Its four exported callbacks may come on any thread, and run on the game's.
#pragma once

#include <jni.h>

#include "engine/Platform.h"

namespace jni {

// Make it on the game's thread, which must be attached to the JVM. The callbacks are heard only between connect() and
// disconnect(), which the platform calls while its Director exists.
class JniHost : public engine::Host {
 public:
  explicit JniHost(JNIEnv& env) : env_(env) {}

  static void connect();
  static void disconnect();

  bool callStatic(const engine::HostMethod& method, const std::optional<std::string>& argument) override;
  bool callInstance(const engine::HostMethod& getter, const engine::HostMethod& method) override;
  std::string language() override;
  void showMessage(const std::string& title, const std::string& text) override;

 private:
  // Nothing if the host lacks the method or it throws; else its result, which is null for a void method.
  std::optional<jobject> invoke(const engine::HostMethod& method, jobject receiver, std::span<const std::string> texts);
  bool failed();

  JNIEnv& env_;
};

}  // namespace jni

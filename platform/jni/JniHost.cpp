/*
 * Calls Java methods by class path, name and JNI signature, and passes Java's callbacks on to the
 * connected Director. Each public call out opens a LocalFrame and goes through invoke(), which
 * turns a Java exception into an empty optional. Calls in go through handOver(), which posts them
 * under the lock that connect() and disconnect() also take, and drops them while no Director is
 * connected.
 */
#include "platform/jni/JniHost.h"

#include "Classes/shell/HostCallbacks.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace jni {
namespace {

using engine::HostMethod;

const HostMethod kDefaultLocale{"java/util/Locale", "getDefault", "()Ljava/util/Locale;"};
const HostMethod kLocaleLanguage{"java/util/Locale", "getLanguage", "()Ljava/lang/String;"};
const HostMethod kMessageBox{"org/gamehost/lib/GamehostActivity", "showMessageBox",
                             "(Ljava/lang/String;Ljava/lang/String;)V"};

// Releases every class, string and object that a call has touched.
class LocalFrame {
 public:
  // If the push failed there is no frame of its own, and a pop would free the references of the
  // caller's.
  explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(8) == JNI_OK) {}
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() {
    if (pushed_) env_.PopLocalFrame(nullptr);
  }

 private:
  JNIEnv& env_;
  bool pushed_;
};

std::string textOf(JNIEnv& env, jstring string) {
  const char* characters = string ? env.GetStringUTFChars(string, nullptr) : nullptr;
  if (!characters) return {};
  std::string text = characters;
  env.ReleaseStringUTFChars(string, characters);
  return text;
}

std::mutex connectionLock;
engine::Director* connected = nullptr;

// Holds the lock while it posts, so that disconnect() cannot return in the middle and let the
// Director go.
void handOver(std::function<void()> callback) {
  const std::scoped_lock lock(connectionLock);
  if (connected) connected->post(std::move(callback));
}

}  // namespace

void JniHost::connect() {
  const std::scoped_lock lock(connectionLock);
  connected = &engine::director();
}

void JniHost::disconnect() {
  const std::scoped_lock lock(connectionLock);
  connected = nullptr;
}

// Clears the exception that it reports, so asking twice about the same one gives false the second
// time.
bool JniHost::failed() {
  if (!env_.ExceptionCheck()) return false;
  env_.ExceptionClear();
  return true;
}

// A null receiver selects a static method. The class, strings and result are local references,
// which the caller's LocalFrame releases, so the result must be used before that frame ends.
std::optional<jobject> JniHost::invoke(const HostMethod& method, jobject receiver, std::span<const std::string> texts) {
  const jclass type = env_.FindClass(method.classPath.c_str());
  // JNI allows few calls while an exception is pending, so each step that may throw is checked
  // before the next.
  if (failed()) return std::nullopt;
  const jmethodID id = receiver ? env_.GetMethodID(type, method.name.c_str(), method.signature.c_str())
                                : env_.GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
  if (failed()) return std::nullopt;
  std::vector<jvalue> arguments;
  for (const std::string& text : texts) {
    arguments.push_back({.l = env_.NewStringUTF(text.c_str())});
    if (failed()) return std::nullopt;
  }
  jobject result = nullptr;
  // An ending of )V means void. Anything else is called for an object, so a method that returns a
  // primitive must not come here.
  if (method.signature.ends_with(")V")) {
    receiver ? env_.CallVoidMethodA(receiver, id, arguments.data())
             : env_.CallStaticVoidMethodA(type, id, arguments.data());
  } else {
    result = receiver ? env_.CallObjectMethodA(receiver, id, arguments.data())
                      : env_.CallStaticObjectMethodA(type, id, arguments.data());
  }
  if (failed()) return std::nullopt;
  return result;
}

bool JniHost::callStatic(const HostMethod& method, const std::optional<std::string>& argument) {
  const LocalFrame frame(env_);
  // A void method gives a null inside a filled optional, so has_value() means that it ran without
  // throwing.
  return invoke(method, nullptr, argument ? std::vector{*argument} : std::vector<std::string>{}).has_value();
}

bool JniHost::callInstance(const HostMethod& getter, const HostMethod& method) {
  const LocalFrame frame(env_);
  // A getter that fails and one that returns null both end as null here, and the method is then
  // not called.
  const jobject receiver = invoke(getter, nullptr, {}).value_or(nullptr);
  return receiver && invoke(method, receiver, {}).has_value();
}

std::string JniHost::language() {
  const LocalFrame frame(env_);
  const jobject locale = invoke(kDefaultLocale, nullptr, {}).value_or(nullptr);
  // The text is copied into the returned string before the frame releases the Java objects.
  return locale ? textOf(env_, static_cast<jstring>(invoke(kLocaleLanguage, locale, {}).value_or(nullptr))) : "";
}

void JniHost::showMessage(const std::string& title, const std::string& text) {
  const LocalFrame frame(env_);
  if (!invoke(kMessageBox, nullptr, std::array{title, text})) engine::log("message box", title + ": " + text);
}

}  // namespace jni

extern "C" {

JNIEXPORT void JNICALL Java_com_quillfern_gamehost_jni_AndroidJNI_ScaleMyView(JNIEnv* env, jobject, jstring text) {
  // The text is copied now, since the jstring is valid only until this function returns and the
  // callback may run later.
  jni::handOver([number = jni::textOf(*env, text)] { hostCallbacks::ScaleMyView(number); });
}

JNIEXPORT void JNICALL Java_com_quillfern_gamehost_jni_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jobject) {
  jni::handOver(hostCallbacks::isAdColonyAdAvailable);
}

JNIEXPORT void JNICALL Java_com_quillfern_gamehost_jni_AndroidJNI_AdColonyVideoShown(JNIEnv*, jobject) {
  jni::handOver(hostCallbacks::AdColonyVideoShown);
}

JNIEXPORT void JNICALL Java_com_quillfern_gamehost_jni_AndroidJNI_saveShareCallback(JNIEnv*, jobject) {
  jni::handOver(hostCallbacks::saveShareCallback);
}
}

// Against a real JVM, with the classes of host/ standing in for the host.
#include <dlfcn.h>

#include "Classes/shell/HostBridge.h"
#include "engine/Log.h"
#include "platform/jni/JniHost.h"
#include "tests/support/Game.h"

namespace {

constexpr auto kBridgeClass = "com/quillfern/gamehost/jni/AndroidJNI";

// The game is no library here that the JVM could search, so the callbacks are found by their exported names.
void bindCallback(JNIEnv& env, std::string name, std::string signature) {
  // The lookup covers the symbols already loaded into the process, so a callback has to be
  // exported to be found. "ScaleMyView", for instance, is looked up as
  // Java_com_quillfern_gamehost_jni_AndroidJNI_ScaleMyView.
  void* function = dlsym(RTLD_DEFAULT, ("Java_com_quillfern_gamehost_jni_AndroidJNI_" + name).c_str());
  ASSERT_TRUE(function) << name;
  const JNINativeMethod method{name.data(), signature.data(), function};
  ASSERT_EQ(env.RegisterNatives(env.FindClass(kBridgeClass), &method, 1), JNI_OK);
}

JNIEnv& startJvm() {
  // JavaVMOption holds bare pointers into these strings, so they must stay alive and unmoved until
  // the JVM is created. Fixing the language keeps the machine's own locale out of the results.
  std::array<std::string, 3> words{"-Djava.class.path=" PELMORA_HOST_JAR, "-Xcheck:jni", "-Duser.language=fr"};
  std::vector<JavaVMOption> options;
  for (std::string& word : words) options.push_back({word.data()});
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) std::abort();
  bindCallback(*env, "ScaleMyView", "(Ljava/lang/String;)V");
  for (const char* name : {"isAdColonyAdAvailable", "AdColonyVideoShown", "saveShareCallback"})
    bindCallback(*env, name, "()V");
  return *env;
}

// The first call starts the JVM and later ones reuse it for the whole process. A JNIEnv belongs to
// the thread it was made on, so call this from the test thread only.
JNIEnv& jvm() {
  static JNIEnv& env = startJvm();
  return env;
}

class JniBridge : public testing::Test {
 protected:
  JniBridge() { jni::JniHost::connect(); }
  // The body runs before the members are destroyed, which matters because the test's sink writes
  // into `logged`.
  ~JniBridge() override {
    jni::JniHost::disconnect();
    setLogSink(usualSink);
  }

  static std::string takeCalls() {
    const jclass type = jvm().FindClass("org/gamehost/cpp/AppActivity");
    const auto text = static_cast<jstring>(
        jvm().CallStaticObjectMethod(type, jvm().GetStaticMethodID(type, "takeCalls", "()Ljava/lang/String;")));
    EXPECT_FALSE(jvm().ExceptionCheck());
    const char* characters = jvm().GetStringUTFChars(text, nullptr);
    std::string calls = characters;
    jvm().ReleaseStringUTFChars(text, characters);
    return calls;
  }

  // The order of these members counts. Calls left over from an earlier test are taken first,
  // `logged` exists before the sink that fills it, and `bridge` before the Game that gets its
  // address.
  std::string earlierCalls = takeCalls();
  std::vector<std::string> logged;
  LogSink usualSink = setLogSink([this](std::string_view, std::string_view text) { logged.emplace_back(text); });
  jni::JniHost bridge{jvm()};
  Game game{Launch{.host = &bridge}};
};

TEST_F(JniBridge, CallsArriveWithTheirArguments) {
  demoClass::Show_Banner();
  // The whole string is compared, so whatever the host was told since `earlierCalls` was read
  // counts, in order, including calls made while the Game started.
  EXPECT_EQ(takeCalls(), "language 13;hideMore;adshow;");
  EXPECT_EQ(GameApp::getCurrentLanguageID(), 19);
}

TEST_F(JniBridge, AMissingClassOrMethodOrOneThatThrowsLeavesNoExceptionPending) {
  const std::array<std::function<void()>, 3> calls{demoClass::QIVPromotion_ShowMoreButton, demoClass::Hide_Banner,
                                                   [] { GoogleAnalytics::sendScreen("Somewhere"); }};
  for (const auto& failing : calls) {
    // Repeating the call makes it run in whatever state the one before left behind; with an
    // exception pending, most JNI functions must not be called.
    for (int time = 0; time < 100; ++time) failing();
    EXPECT_FALSE(jvm().ExceptionCheck());
  }
  EXPECT_THAT(logged, Contains("Failed to find static method of sendScreen"));
}

TEST_F(JniBridge, CallbacksFromAnotherThreadRunOnTheNextFrame) {
  game.wait(1);
  ASSERT_TRUE(bridge.callStatic({kBridgeClass, "showBanner", "(Ljava/lang/String;)V"}, "89"));
  ASSERT_TRUE(bridge.callStatic({kBridgeClass, "offerVideo", "()V"}, {}));
  demoClass::Open_Share_Sheet();
  // No frame has been run since the callbacks came in, so the ratio must still be the old one. The
  // wait that follows lets them take effect.
  EXPECT_EQ(demoClass::GetAdScaleRatio(), 1);
  game.wait(0.6);
  EXPECT_EQ(game.scene().scaleY(), 0.9f);
  EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
  EXPECT_THAT(logged, Contains("Sharing Done"));

  ASSERT_TRUE(bridge.callStatic({kBridgeClass, "endVideo", "()V"}, {}));
  game.wait(0.1);
  EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
}

}  // namespace

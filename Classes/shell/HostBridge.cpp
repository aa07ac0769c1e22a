/*
 * Turns the game's requests into JNI calls on the host's Java classes. The wrappers name a class,
 * a method and a signature and hand them to host(), with one text argument at most; callActivity
 * and callBanner hold the two shapes that recur for AppActivity. isAdcolonyAdAvailable and
 * GetAdScaleRatio read the stored settings instead.
 */
#include "Classes/shell/HostBridge.h"

#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr auto kHostActivity = "org/gamehost/lib/GamehostActivity";
constexpr auto kSurfaceView = "org/gamehost/lib/GamehostGLSurfaceView";
constexpr auto kVideoActivity = "org/gamehost/lib/NimbelActivityWithoutMoreRate";
constexpr auto kBridge = "com/quillfern/gamehost/jni/AndroidJNI";
constexpr auto kAnalytics = "org/gamehost/lib/GamehostGoogleAnalytics";

// JNI signatures: the arguments in brackets, then the result. They have to match the Java
// declaration exactly, or the method is not found.
constexpr auto kGivesActivity = "()Lorg/gamehost/cpp/AppActivity;";
constexpr auto kTakesNothing = "()V";
constexpr auto kTakesText = "(Ljava/lang/String;)V";

void callActivity(const char* method) { host().callStatic({kAppActivity, method, kGivesActivity}, std::nullopt); }

// Unlike callActivity, this calls an instance method: getAd gives the activity on which `method`
// then runs.
void callBanner(const char* method) {
  host().callInstance({kAppActivity, "getAd", kGivesActivity}, {kAppActivity, method, kTakesNothing});
}

}  // namespace

void demoClass::QIVPromotion_ShowMoreButton() { callActivity("showMore"); }

void demoClass::QIVPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::QIVPromotion_ShowHomeScreenPopup(bool homeScreenShowing) {
  callActivity(homeScreenShowing ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::setMultiTouchOn(bool on) {
  host().callStatic({kSurfaceView, on ? "multitouchon" : "multitouchoff", kTakesNothing}, std::nullopt);
}

void demoClass::ShowFullScreenAd() {
  host().callStatic({kHostActivity, "showInterstitialAd", kTakesNothing}, std::nullopt);
}

// The id goes over as decimal text, 13 as "13", because the signature takes a string.
void demoClass::My_LanguageCodeIs(int id) {
  host().callStatic({kAppActivity, "call_multilang", kTakesText}, std::to_string(id));
}

// The name is that of Mainscreen::kSavedPicture, under which savePicture writes the file; change
// the two together.
void demoClass::Open_Share_Sheet() {
  host().callStatic({kBridge, "SaveImageAndroidJNI", kTakesText}, "Image_Save.png");
}

void demoClass::getInstance() { callActivity(kCloseApp); }

void demoClass::Show_Banner() { callBanner("adshow"); }

void demoClass::Hide_Banner() { callBanner("adhide"); }

void demoClass::ShowAdColonyAd() {
  host().callStatic({kVideoActivity, "showAdColonyVideoAd", kTakesNothing}, std::nullopt);
}

void demoClass::saveToGallry(const std::string& path) {
  host().callStatic({kBridge, "SaveImageToGallery", kTakesText}, path);
}

// The flag comes from hostCallbacks: isAdColonyAdAvailable stores true, AdColonyVideoShown false.
bool demoClass::isAdcolonyAdAvailable() { return settings().getBool("isAdColonyAdAvailable"); }

float demoClass::GetAdScaleRatio() { return settings().getFloat("Scale_Ratio"); }

void GoogleAnalytics::sendScreen(const std::string& name) {
  engine::log("GoogleAnalyticsJni", "called");
  if (!host().callStatic({kAnalytics, "sendScreen", kTakesText}, name)) {
    engine::log("GoogleAnalyticsJni", "Failed to find static method of sendScreen");
  }
}

// The game's calls to the host application. One that the host lacks is skipped.
#pragma once

#include <string>

// The host's application class, and its method with which the home screen's back key asks the host to close the app.
constexpr auto kAppActivity = "org/gamehost/cpp/AppActivity";
constexpr auto kCloseApp = "getInstance";

struct demoClass {
  static void QIVPromotion_ShowMoreButton();
  static void QIVPromotion_HideMoreButton();
  static void QIVPromotion_ShowHomeScreenPopup(bool homeScreenShowing);
  static void setMultiTouchOn(bool on);
  static void ShowFullScreenAd();
  static void My_LanguageCodeIs(int id);
  static void Open_Share_Sheet();
  static void getInstance();
  static void Show_Banner();
  static void Hide_Banner();
  static void ShowAdColonyAd();
  static void saveToGallry(const std::string& path);
  static bool isAdcolonyAdAvailable();
  static float GetAdScaleRatio();
};

struct GoogleAnalytics {
  static void sendScreen(const std::string& name);
};

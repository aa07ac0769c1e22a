package com.quillfern.gamehost.jni;

/** Stands in for the host's bridge class, and calls the game from a thread of its own. */
public class AndroidJNI {
  static native void ScaleMyView(String text);
  static native void isAdColonyAdAvailable();
  static native void AdColonyVideoShown();
  static native void saveShareCallback();

  private static void elsewhere(Runnable task) throws InterruptedException {
    Thread thread = new Thread(task);
    thread.start();
    thread.join();
  }

  public static void showBanner(String text) throws InterruptedException { elsewhere(() -> ScaleMyView(text)); }

  public static void offerVideo() throws InterruptedException { elsewhere(AndroidJNI::isAdColonyAdAvailable); }

  public static void endVideo() throws InterruptedException { elsewhere(AndroidJNI::AdColonyVideoShown); }

  public static void SaveImageAndroidJNI(String file) throws InterruptedException {
    elsewhere(AndroidJNI::saveShareCallback);
  }
}

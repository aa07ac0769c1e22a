package org.gamehost.cpp;

/** Stands in for the host's activity. It has no "showMore", and its "adhide" throws. */
public class AppActivity {
  private static final StringBuilder calls = new StringBuilder();

  public static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  public static AppActivity hideMore() {
    calls.append("hideMore;");
    return new AppActivity();
  }

  public static void call_multilang(String id) { calls.append("language " + id + ";"); }

  public static AppActivity getAd() { return new AppActivity(); }

  public void adshow() { calls.append("adshow;"); }

  public void adhide() { throw new IllegalStateException(); }
}

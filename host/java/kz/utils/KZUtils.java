package kz.utils;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The class through which the game reaches a Java host. The action numbers and their texts are listed in
 * src/toolkit/host/host_action.h.
 */
public final class KZUtils {
    public static final int ACTION_SPLASH_FINISHED = 14;
    public static final int ACTION_QUIT_PROMPT = 16;
    public static final int ACTION_TEMPORARY_FOLDER = 40;
    public static final int ACTION_IS_MORE_GAME_ENABLED = 79;
    public static final int ACTION_PLAY_VIDEO = 90;
    public static final int ACTION_BANNER_SIZE = 102;

    /** What a host does for the game. As it stands it is the least that keeps the game going; override the rest. */
    public static class Services {
        public void call(int action, String text) {
            if (action == ACTION_QUIT_PROMPT) {
                postResult(0, "", action);
            }
        }

        /** To be answered with {@link #postResult}. The game waits for the video's answer before it shows its title. */
        public void callForResult(int action, int value, String text) {
            if (action == ACTION_PLAY_VIDEO) {
                postResult(0, "", action);
            }
        }

        public String query(int action, String text) {
            switch (action) {
            case ACTION_TEMPORARY_FOLDER:
                return System.getProperty("java.io.tmpdir") + "/";
            case ACTION_IS_MORE_GAME_ENABLED:
                return "0";
            case ACTION_BANNER_SIZE:
                return "{0,0}";
            default:
                return "";
            }
        }
    }

    private static final Queue<Runnable> results = new ConcurrentLinkedQueue<>();
    private static volatile Services services = new Services();

    private KZUtils() {}

    public static void setServices(Services replacement) {
        services = replacement;
    }

    /** Answers a request, or reports something unasked. Safe on any thread. */
    public static void postResult(int code, String text, int action) {
        results.add(() -> cppcallback(code, text, action));
    }

    /** Hands the posted results to the game. Call it on the game's thread before each frame. */
    public static void deliverResults() {
        for (Runnable result = results.poll(); result != null; result = results.poll()) {
            result.run();
        }
    }

    // The library finds these three by name: keep them when shrinking or obfuscating.

    public static void cpp_actionvoid(int action, String text) {
        services.call(action, text);
    }

    public static void cpp_actionvoid_callback(int action, int value, String text) {
        services.callForResult(action, value, text);
    }

    public static String cpp_action_retstring(int action, String text) {
        return services.query(action, text);
    }

    private static native void cppcallback(int code, String text, int action);
}

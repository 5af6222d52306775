package kz.utils;

/**
 * The game library. Call every method on the one thread that holds the OpenGL ES 2 context. They mirror the C
 * interface in src/shell/api/ravok.h, which says what each does.
 */
public final class RavokLibrary {
    public static final int START_OK = 0;

    public static final int FRAME_DRAWN = 0;
    public static final int FRAME_IDLE = 1;
    public static final int FRAME_ENDED = 2;

    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final int KEY_BACK = 0;
    public static final int KEY_MENU = 1;

    static {
        System.loadLibrary("ravok_game");
    }

    private RavokLibrary() {}

    public static native int start(String assetsFolder, String dataFolder, int width, int height);

    public static native void stop();

    public static native void resize(int width, int height);

    public static native int frame();

    public static native void touch(int phase, int finger, float x, float y);

    public static native void key(int key);

    public static native void pause();

    public static native void resume();
}

import java.util.ArrayList;
import java.util.List;
import kz.utils.KZUtils;
import kz.utils.RavokLibrary;

/** Runs the real library in a real virtual machine. The probe gives it a GL context and stands in for game code. */
public final class BridgeTest {
    private static final String TEXT = "宠物沙龙 🐾";
    private static final int DEVICE_INFORMATION = 18;
    private static final int MESSAGE_YES_NO = 3;

    private static final List<String> requests = new ArrayList<>();

    private static native void openWindow(int width, int height);

    private static native void advanceClock();

    /** Makes the running scene note clicks and the back key. */
    private static native void watchInput();

    /** Sends the Chinese text as a call, as a question and as a request that is answered later. */
    private static native void sendRequests();

    private static native boolean hasNoted(String what);

    public static void main(String[] folders) throws InterruptedException {
        System.loadLibrary("ravok_java_probe");
        KZUtils.setServices(new RecordingServices());
        openWindow(342, 192);
        check(RavokLibrary.start(folders[0], folders[1], 342, 192) == RavokLibrary.START_OK, "starts");
        runFrames(2);

        sendRequests();
        check(requests.contains("43 " + TEXT), "a call arrives");
        check(hasNoted("reply"), "a question is answered");
        check(requests.contains(MESSAGE_YES_NO + " 7 " + TEXT), "a request for a result arrives");
        Thread dialog = new Thread(() -> KZUtils.postResult(1, TEXT, MESSAGE_YES_NO));
        dialog.start();
        dialog.join();
        check(!hasNoted("result"), "a result waits for the next frame");
        runFrames(2);
        check(hasNoted("result"), "a delayed result arrives");

        watchInput();
        RavokLibrary.touch(RavokLibrary.TOUCH_BEGAN, 5, 170, 90);
        RavokLibrary.touch(RavokLibrary.TOUCH_ENDED, 5, 170, 90);
        RavokLibrary.key(RavokLibrary.KEY_BACK);
        runFrames(2);
        check(hasNoted("click") && hasNoted("back"), "touches and keys arrive");

        RavokLibrary.pause();
        check(RavokLibrary.frame() == RavokLibrary.FRAME_IDLE, "pauses");
        RavokLibrary.resume();
        RavokLibrary.resize(342, 192);
        runFrames(300);
        check(requests.contains(KZUtils.ACTION_SPLASH_FINISHED + " "), "the splash ends, though the host throws");

        KZUtils.postResult(0, null, KZUtils.ACTION_QUIT_PROMPT);
        KZUtils.deliverResults();
        check(RavokLibrary.frame() == RavokLibrary.FRAME_ENDED, "quits");
        RavokLibrary.stop();
    }

    private static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            advanceClock();
            KZUtils.deliverResults();
            check(RavokLibrary.frame() == RavokLibrary.FRAME_DRAWN, "draws");
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            throw new AssertionError(what + "; the host saw " + requests);
        }
    }

    private static final class RecordingServices extends KZUtils.Services {
        @Override
        public void call(int action, String text) {
            requests.add(action + " " + text);
            if (action == KZUtils.ACTION_SPLASH_FINISHED) {
                throw new IllegalStateException("a careless host");
            }
        }

        @Override
        public void callForResult(int action, int value, String text) {
            requests.add(action + " " + value + " " + text);
        }

        @Override
        public String query(int action, String text) {
            return action == DEVICE_INFORMATION && text.equals(TEXT) ? "你好 " + text : super.query(action, text);
        }
    }
}

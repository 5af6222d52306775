/*
 * Feeds touches, keys and custom events to the dispatcher and checks who hears them and in what
 * order. Listeners append short notes to one shared string, and takeNotes hands it over and
 * empties it, so each expectation covers just the events since the previous one. Helpers such as
 * touchDown take the device's number for a finger, while the notes show the id the dispatcher gave
 * it.
 */
#include "platform/input/event_dispatcher.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace ravok {
namespace {

class Input : public GameTest {
protected:
    /// Claims every touch and notes it as its name, a sign (+ began, ~ moved, - ended, ! cancelled) and the touch id.
    TouchListener* listener(std::string name, bool swallows = false) {
        TouchListener* result = TouchListener::create();
        result->swallowsTouches = swallows;
        // Returning true is what claims the touch, so the plain noter is wrapped here while the
        // other callbacks use it directly.
        result->onBegan = [began = noter(name + "+")](const Touch& touch) {
            began(touch);
            return true;
        };
        result->onMoved = noter(name + "~");
        result->onEnded = noter(name + "-");
        result->onCancelled = noter(name + "!");
        return result;
    }

    Node* listeningNode(std::string name, Node* parent, int z, bool swallows = false) {
        Node* node = Node::create();
        parent->addChild(node, z);
        m_events.addListener(listener(std::move(name), swallows), node);
        return node;
    }

    // The closure copies the prefix but points at the fixture, so it must not be called once the
    // fixture is gone.
    std::function<void(const Touch&)> noter(std::string prefix) {
        return [this, prefix](const Touch& touch) { m_notes += prefix + std::to_string(touch.id) + " "; };
    }

    std::string takeNotes() { return std::exchange(m_notes, {}); }

    EventDispatcher& m_events = EventDispatcher::instance();
    std::string m_notes;
};

TEST_F(Input, AsksEarlyPrioritiesThenTheTopmostNodeThenLatePriorities) {
    m_events.addListenerWithPriority(listener("late"), 1);
    listeningNode("global", scene(), -9)->setGlobalZOrder(1);
    Node* parent = listeningNode("parent", scene(), 0);
    // Hidden nodes are still asked: front takes its place in the order although it is invisible.
    listeningNode("front", parent, 0)->setVisible(false);
    listeningNode("behind", parent, -1);
    listeningNode("sibling", scene(), 0);
    m_events.addListenerWithPriority(listener("early"), -1);

    touchDown({1, 1});
    // Global z 1 beats the tree despite the local z of -9. Sibling was added after parent at the
    // same z, so it lies above parent's whole branch, and behind with z -1 comes after its own
    // parent.
    EXPECT_EQ(takeNotes(), "early+0 global+0 sibling+0 front+0 parent+0 behind+0 late+0 ");
}

TEST_F(Input, ASwallowedTouchStaysSwallowedAndAnUnclaimedOneReachesMultiTouchListeners) {
    MultiTouchListener* multi = MultiTouchListener::create();
    // All phases share one prefix without a sign, so multi1 means touch id 1, once for its start
    // and once for its end.
    multi->onBegan = multi->onMoved =
        multi->onEnded = [this](const std::vector<Touch>& touches) { std::ranges::for_each(touches, noter("multi")); };
    m_events.addListener(multi, scene());
    TouchListener* top = listener("top", true);
    m_events.addListener(top, addToScene(Node::create()));

    touchDown({1, 1}, 0);
    // Touch 0 is already claimed and swallowed. Disabling the listener and clearing its flag
    // affects touch 1 only, while the move and end of touch 0 still go to top and stay hidden from
    // multi.
    top->setEnabled(false);
    top->swallowsTouches = false;
    touchDown({2, 2}, 1);
    touchMove({3, 3}, 0);
    touchUp(0);
    touchUp(1);
    EXPECT_EQ(takeNotes(), "top+0 multi1 top~0 top-0 multi1 ");
}

TEST_F(Input, MergesMovesWithinAFrameAndReusesTheLowestFreeId) {
    TouchListener* watcher = listener("a");
    Touch moved;
    watcher->onMoved = [&](const Touch& touch) { moved = touch; };
    m_events.addListener(watcher, scene());

    touchDown({0, 0}, 7);
    touchDown({0, 0}, 8);
    m_events.postTouch(TouchPhase::Moved, 7, {5, 0});
    m_events.postTouch(TouchPhase::Moved, 7, {9, 0});
    m_events.postTouch(TouchPhase::Ended, 7, {9, 0});
    touchDown({0, 0}, 9);
    // The two posted moves arrive as one, from 0 to 9. Delivered singly, the last delta would be
    // 4.
    EXPECT_EQ(moved.delta(), Vec2(9, 0));
    // Finger 7 had id 0 and finger 8 keeps id 1, so finger 9 gets the freed 0.
    EXPECT_EQ(takeNotes(), "a+0 a+1 a-0 a+0 ");
}

TEST_F(Input, NoTouchIsLeftWithoutAnEnd) {
    const RefPtr<Node> node = listeningNode("a", scene(), 0);
    touchDown({1, 1});
    // The same finger goes down twice with no release between, so the first touch must be
    // cancelled before the second begins.
    touchDown({1, 1});
    EXPECT_EQ(takeNotes(), "a+0 a!0 a+0 ") << "a lost release";

    Director::instance().pause();
    Director::instance().resume();
    touchUp();
    EXPECT_EQ(takeNotes(), "a!0 ") << "the background";

    touchDown({1, 1});
    node->removeFromParent();
    touchMove({2, 2});
    touchUp();
    EXPECT_EQ(takeNotes(), "a+0 a!0 ") << "a node that left the stage";

    // The RefPtr has kept the node alive while it was off the stage, and its listener works again
    // once it is back.
    addToScene(node.get());
    touchDown({1, 1});
    showScene(Scene::create());
    EXPECT_EQ(takeNotes(), "a+0 a!0 ") << "a scene change";
}

TEST_F(Input, ACallbackMayDestroyItsNodeAndTheNextOne) {
    listeningNode("under", scene(), 0);
    TouchListener* top = listener("top");
    top->onBegan = [this](const Touch&) {
        // This removes the listener's own node and the one due to be asked next. Empty notes mean
        // that under never hears the touch and top gets no move, end or cancel, even though it
        // claimed it.
        scene()->removeAllChildren();
        return true;
    };
    m_events.addListener(top, addToScene(Node::create(), 1));
    advanceFrames();

    drag({0, 0}, {50, 50});
    EXPECT_EQ(takeNotes(), "");
}

TEST_F(Input, AFadeLetsOnlyCustomEventsThroughAndKeysGoToTheTopmost) {
    Scene* next = Scene::create();
    for (const std::string name : {"under", "top"}) {
        KeyListener* keys = KeyListener::create();
        keys->onReleased = [this, name](KeyEvent& event) {
            m_notes += name + " ";
            event.stopPropagation();
        };
        m_events.addListener(keys, listeningNode(name, next, 0));
    }
    m_events.addCustomListener(
        "news", [this](const CustomEvent& event) { m_notes += event.text; }, next);

    // During the half-second fade the back key and the touch are dropped. The touch's release
    // after the fade is silent too, because its start never reached a listener.
    Director::instance().replaceScene(next, 0.5f);
    pressBack();
    touchDown({1, 1});
    m_events.dispatchCustomEvent("news", "hello ");
    m_events.dispatchCustomEvent("other", "x");
    advance(1.f);
    touchUp();
    pressBack();
    EXPECT_EQ(takeNotes(), "hello top ");
}

TEST_F(Input, NoTouchBeginsOnceACallbackHasPausedTheGame) {
    TouchListener* pausing = listener("a");
    pausing->onEnded = [](const Touch&) { Director::instance().pause(); };
    m_events.addListener(pausing, scene());
    m_events.postTouch(TouchPhase::Began, 1, {});
    m_events.postTouch(TouchPhase::Ended, 1, {});
    // All three events wait in the queue for the same frame. The pause raised by the second must
    // stop the third, which would otherwise add another a+0.
    m_events.postTouch(TouchPhase::Began, 2, {});
    advanceFrames();
    Director::instance().resume();
    EXPECT_EQ(takeNotes(), "a+0 ");
}

} // namespace
} // namespace ravok

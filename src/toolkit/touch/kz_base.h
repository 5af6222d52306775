#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "toolkit/touch/kz_touch_event.h"

namespace ravok {

class Action;
class EventListener;
class Node;
class TouchListener;
class MultiTouchListener;

/// The family of a toolkit node.
enum class KZInstanceType { None = 0, Sprite = 1, Layer = 2, Skeleton = 3, Sprite3D = 4 };

/// The touch mixin that every toolkit node carries beside its engine node (see `KZNode`). It turns raw touches into
/// clicks, drags and two-finger gestures, and adds the node chores that every scene needs: remembering a rest pose,
/// fading a whole subtree, following another node, converting between spaces and cloning.
///
/// Change a node's behaviour by installing callbacks (`setOn...`) or by overriding the matching hook (`doEvent...`).
/// A callback may replace itself or remove its node: the node lives until the event is over.
class KZBase {
public:
    using TouchCallback = std::function<void(Node*, KZTouchEvent*)>;
    using TouchPredicate = std::function<bool(Node*, KZTouchEvent*)>;
    using SelectedCallback = std::function<void(Node*, bool)>;

    static constexpr int kNoTouch = -1;
    /// As the z-order of `cloneToNode`: the clone takes the original's.
    static constexpr int kSameZOrder = -99999;
    /// As the opacity of `runActionFadeTo`: fade in from 0 to each node's current or saved opacity.
    static constexpr int kToCurrentOpacity = -1;
    static constexpr int kToSavedOpacity = -2;

    /// The one-finger lock: the touch that last claimed a toolkit node. Other fingers are refused while it is held.
    static inline int globalMovingTouchId = kNoTouch;

    KZBase(const KZBase&) = delete;
    KZBase& operator=(const KZBase&) = delete;
    virtual ~KZBase();

    Node* nodeInstance() const { return &m_node; }
    /// Null for null and for a node that is no toolkit node.
    static KZBase* convertToKZBase(Node* node);
    /// The direct children of `node` that are toolkit nodes.
    static std::vector<KZBase*> toolkitChildren(const Node* node);
    static KZInstanceType nodeKZInstanceType(Node* node);
    virtual KZInstanceType getKZInstanceType() const = 0;

    // Callbacks. Installing a click callback makes the node clickable and a drag callback (will move to, moving,
    // move ended) makes it draggable; taking the last one away switches that off again.

    /// Asked when a finger lands on the node; false refuses the touch.
    void setOnTouchAble(TouchPredicate callback) { m_on.touchAble = std::move(callback); }
    void setOnClick(TouchCallback callback);
    void setOnDoubleClick(TouchCallback callback);
    /// Asked before each drag step; false drops the step.
    void setOnWillMoveTo(TouchPredicate callback);
    void setOnMoving(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    void setOnSelected(SelectedCallback callback) { m_on.selected = std::move(callback); }
    /// Runs last, at the end of every touch that the node took.
    void setOnTouchEnded(TouchCallback callback) { m_on.touchEnded = std::move(callback); }
    void setOnTouchCancelled(TouchCallback callback) { m_on.touchCancelled = std::move(callback); }
    const TouchCallback& getOnClick() const { return m_on.click; }

    virtual bool doEventTouchAble(Node* node, KZTouchEvent* event);
    virtual void doEventClick(Node* node, KZTouchEvent* event);
    virtual void doEventDblClick(Node* node, KZTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, KZTouchEvent* event);
    virtual void doEventMoving(Node* node, KZTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, KZTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, KZTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, KZTouchEvent* event);

    // Which touches the node takes.

    bool isClickAble() const { return m_clickAble; }
    void setClickAble(bool on);
    bool isMoveAble() const { return m_moveAble; }
    void setMoveAble(bool on);
    bool isEnabled() const { return m_enabled; }
    /// A disabled node claims no touch and gives no click. With `children`, its toolkit descendants follow.
    virtual void setEnabled(bool enabled, bool children);
    void setInvisibleTouchAble(bool on) { m_invisibleTouchAble = on; }
    bool isTouchSwallowsTouches() const { return m_swallowsTouches; }
    void setTouchSwallowsTouches(bool on);
    int getTouchPriority() const { return m_touchPriority; }
    /// 0 is the scene graph's order. A node that already listens in that order keeps it.
    void setTouchPriority(int priority);
    bool getTouchOneNodeOnce() const { return m_obeysTouchLock; }
    /// False exempts the node from the one-finger lock.
    void setTouchOneNodeOnce(bool on) { m_obeysTouchLock = on; }
    std::int64_t getDoubleClickSpeed() const { return m_doubleClickMs; }
    void setDoubleClickSpeed(std::int64_t milliseconds) { m_doubleClickMs = milliseconds; }
    /// Replaces the content rectangle in hit tests. It lies in the node's own space or else in world space.
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace);
    const Rect& getCustomizeTouchRect() const { return m_customTouchRect; }
    void cancelCustomizeTouchRect() { m_touchArea = TouchArea::Content; }

    /// Whether a finger on the node would get as far as its touch-able callback: it listens, is enabled and shows.
    bool takesTouches() const;
    /// The box around everywhere that `containsTouchLocation` accepts, before any clipping by its parents.
    virtual Rect getTouchRectInWorld() const;
    virtual bool containsTouchLocation(const Touch& touch) const;

    // Dragging.

    bool getHorizontalMove() const { return m_horizontalMove; }
    void setHorizontalMove(bool on) { m_horizontalMove = on; }
    bool getVerticalMove() const { return m_verticalMove; }
    void setVerticalMove(bool on) { m_verticalMove = on; }
    /// On, a step adds the finger's step to the current position; off, its whole offset to the start position.
    void setRelativeMove(bool on) { m_relativeMove = on; }
    const Rect& getMoveAbleRect() const { return m_moveAbleRect; }
    /// A drag keeps the node's position inside this rectangle, unless its width and height are both 0.
    void setMoveAbleRect(const Rect& rect) { m_moveAbleRect = rect; }

    // Two-finger gestures. `anchorAtMidpoint` moves the anchor between the fingers when the gesture starts.

    bool isZoomAble() const { return m_zoomAble; }
    void setZoomAble(bool on, bool anchorAtMidpoint);
    bool isRotateAble() const { return m_rotateAble; }
    void setRotateAble(bool on, bool anchorAtMidpoint);
    float getZoomMinScale() const { return m_zoomMinScale; }
    void setZoomMinScale(float scale) { m_zoomMinScale = scale; }
    float getZoomMaxScale() const { return m_zoomMaxScale; }
    void setZoomMaxScale(float scale) { m_zoomMaxScale = scale; }

    // The touch in progress.

    bool isTouching() const { return m_touch.id != kNoTouch; }
    /// Whether the touch still counts as a click. A callback clears it to suppress the click.
    bool isClick() const { return m_touch.isClick; }
    void setIsClick(bool isClick) { m_touch.isClick = isClick; }
    /// Ends the touch on the next frame as if the finger had lifted, and ignores the finger from now on.
    void endThisTouch(const Touch& touch);
    /// Abandons the touch without any further callback.
    void cancelThisTouch(const Touch& touch);
    /// Forgets the touch and frees the one-finger lock.
    void resetVariable();
    KZTouchEvent newTouchEvent(const Touch& touch);

    // Listeners and their handlers. A node registers on entering the scene and unregisters on leaving it.

    void setAutoRegisterTouchEventListener(bool on, bool children);
    void autoAddTouchEventListener();
    void addTouchEventListener(bool oneByOne, bool allAtOnce);
    void removeTouchEventListener();

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    void touchesBegan(const std::vector<Touch>& touches);
    void touchesMoved(const std::vector<Touch>& touches);
    void touchesEnded(const std::vector<Touch>& touches);
    void touchesCancelled(const std::vector<Touch>& touches);

    // The pressed look: a tint, an opacity and another image. Switching it off makes the node white and opaque.

    void setEffect(bool on);
    bool isSelected() const { return m_selected; }
    /// Keeps the pressed look on after the finger has left.
    void setIsSelected(bool selected);
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    bool getClickEffect() const { return m_effect.onClick; }
    void setClickEffect(bool on) { m_effect.onClick = on; }
    bool getMoveEffect() const { return m_effect.onMove; }
    void setMoveEffect(bool on) { m_effect.onMove = on; }
    bool getEffectOpacityEnabled() const { return m_effect.opacityEnabled; }
    void setEffectOpacityEnabled(bool on) { m_effect.opacityEnabled = on; }
    std::uint8_t getEffectOpacity() const { return m_effect.opacity; }
    void setEffectOpacity(std::uint8_t opacity) { m_effect.opacity = opacity; }
    bool getEffectColorEnabled() const { return m_effect.colorEnabled; }
    void setEffectColorEnabled(bool on) { m_effect.colorEnabled = on; }
    Color3 getEffectColor() const { return m_effect.color; }
    void setEffectColor(Color3 color) { m_effect.color = color; }

    /// While pressed, "ok.png" becomes "ok" + suffix + extra + ".png". An empty suffix switches the swap off.
    void setSelectedSpriteSuffix(const std::string& suffix, const std::optional<std::string>& extra = {},
                                 bool async = false);
    void setDisabledSpriteSuffix(const std::string& suffix, const std::optional<std::string>& extra = {});
    /// Whole file names in place of suffixes. `setNormalFileName` names the image to go back to.
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix(kWholeFileSuffix, file); }
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix(kWholeFileSuffix, file); }
    void setNormalFileName(const std::string& file) { m_normalFileName = file; }

    void setOpacityAndChildren(std::uint8_t opacity);
    void setColorAndChildren(Color3 color);
    bool isGrayEnabled() const { return m_gray; }
    void setGrayEnabled(bool on, bool children);

    // What each kind of node supplies. By default there is no image to load and the content is the node's size.

    virtual void loadSpriteTexture(bool /*async*/) {}
    virtual void unloadSpriteTexture() {}
    virtual void loadSpriteTextureAddSuffix(const std::string& /*suffix*/, const std::string& /*extra*/,
                                            bool /*async*/) {}
    virtual void loadSpriteTextureRemoveSuffix(const std::string& /*suffix*/, bool /*async*/) {}
    virtual Size getContentScaleSize() const;
    virtual Rect getContentRectInNode() const;
    virtual Rect getContentRectInWorld() const;
    /// An autoreleased copy. `copyAll` brings callbacks and touch settings along, `cloneOthers` plain engine children.
    virtual KZBase* clone(bool copyAll, bool cloneOthers) = 0;

    /// Adds a clone to `target` where it covers the original on screen.
    KZBase* cloneToNode(Node* target, int zOrder, bool copyAll, bool cloneOthers);
    static void cloneSubNodes(Node* from, Node* to, bool copyAll, bool cloneOthers);
    static void copyProperties(const KZBase* from, KZBase* to, bool all);

    // The rest pose. Restoring over more than 0 seconds runs an action; otherwise it happens at once.

    void saveCurrentProperties();
    void saveCurrentPosition();
    void saveCurrentScale();
    void saveCurrentRotation();
    void saveCurrentZOrder();
    void saveCurrentGlobalZOrder();
    void saveCurrentVisible();
    void saveCurrentOpacity();
    void saveCurrentEnabled(bool children);
    void restoreSavedPosition(float seconds = 0.f);
    void restoreSavedPosition(float seconds, bool enabledBefore, bool enabledAfter, bool children, float delaySeconds,
                              std::function<void()> callback);
    void restoreSavedScale(float seconds = 0.f);
    void restoreSavedRotation(float seconds = 0.f);
    void restoreSavedZOrder();
    void restoreSavedGlobalZOrder();
    void restoreSavedVisible();
    void restoreSavedOpacity(float seconds = 0.f);
    void restoreSavedEnabled(bool children);
    Vec2 getSavedPosition() const { return m_saved.position; }
    void setSavedPosition(Vec2 position) { m_saved.position = position; }
    float getSavedScale() const { return m_saved.scaleX; }
    float getSavedScaleX() const { return m_saved.scaleX; }
    void setSavedScaleX(float scale) { m_saved.scaleX = scale; }
    float getSavedScaleY() const { return m_saved.scaleY; }
    void setSavedScaleY(float scale) { m_saved.scaleY = scale; }
    float getSavedRotation() const { return m_saved.rotation; }
    void setSavedRotation(float degrees) { m_saved.rotation = degrees; }
    int getSavedZOrder() const { return m_saved.zOrder; }
    void setSavedZOrder(int zOrder) { m_saved.zOrder = zOrder; }
    int getSavedGlobalZOrder() const { return m_saved.globalZOrder; }
    void setSavedGlobalZOrder(int zOrder) { m_saved.globalZOrder = zOrder; }
    bool getSavedVisible() const { return m_saved.visible; }
    void setSavedVisible(bool visible) { m_saved.visible = visible; }
    std::uint8_t getSavedOpacity() const { return m_saved.opacity; }
    void setSavedOpacity(std::uint8_t opacity) { m_saved.opacity = opacity; }
    bool getSavedEnabled() const { return m_saved.enabled; }
    /// With `children`, also on the direct toolkit children, but no deeper.
    void setSavedEnabled(bool enabled, bool children);

    // Ready-made actions. They run on the node beside its other actions, untagged.

    Action* runActionMoveTo(float seconds, Vec2 position, float delaySeconds = 0.f);
    /// Slides in from `offset` away to where the node is now.
    Action* runActionMoveIn(float seconds, Vec2 offset, float delaySeconds = 0.f);
    /// Slides out by `offset`, hides and jumps back.
    Action* runActionMoveOut(float seconds, Vec2 offset, float delaySeconds = 0.f);
    Action* runActionDelayRemoveSelf(float delaySeconds);
    Action* runActionDelay(float delaySeconds, std::function<void()> callback);
    Action* runActionRepeat(float intervalSeconds, int times, std::function<void()> callback);
    Action* runActionRepeatForever(float intervalSeconds, std::function<void()> callback);

    /// The fades reach into children that the node's opacity does not cascade to. Showing or hiding goes `depth`
    /// levels down.
    void runActionFadeTo(float seconds, int opacity, float delaySeconds = 0.f, bool show = false, int depth = 0,
                         bool stopActions = false);
    void runActionFadeIn(float seconds, float delaySeconds = 0.f, bool show = false, int depth = 0,
                         bool stopActions = false);
    void runActionFadeInCurrentOpacity(float seconds, float delaySeconds = 0.f, bool show = false, int depth = 0,
                                       bool stopActions = false);
    void runActionFadeInSavedOpacity(float seconds, float delaySeconds = 0.f, bool show = false, int depth = 0,
                                     bool stopActions = false);
    void runActionFadeOut(float seconds, float delaySeconds = 0.f, bool hide = false, int depth = 0,
                          bool stopActions = false);

    /// Keeps the node on `target` every frame, `offset` away in its own parent's space. Null stops following.
    void followNode(Node* target, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const;

    // Other nodes' spaces. "In" gives this node's value as a child of `other`; "From" gives the value that this
    // node needs, where it is, to match `other`.

    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 point);
    void setPositionFromNode(const Node* other);
    Vec2 getPositionInNode(const Node* other) const;
    Vec2 getPositionFromNode(const Node* other) const;
    Vec2 getScaleInNode(const Node* other) const;
    Vec2 getScaleFromNode(const Node* other) const;
    float getRotationInNode(const Node* other) const;
    float getRotationFromNode(const Node* other) const;
    Vec2 getRotationInNodeXY(const Node* other) const;
    Vec2 getRotationFromNodeXY(const Node* other) const;

    // Free for the scene's use.

    float getUserTag() const { return m_userTag; }
    void setUserTag(float tag) { m_userTag = tag; }
    const std::string& getUserString() const { return m_userString; }
    void setUserString(const std::string& text) { m_userString = text; }
    Ref* getUserRef() const { return m_userRef.get(); }
    void setUserRef(Ref* object) { m_userRef = object; }
    int getAnimationActionTag() const { return m_animationActionTag; }
    void setAnimationActionTag(int tag) { m_animationActionTag = tag; }

protected:
    /// The suffix which says that its extra text is a whole file name.
    static constexpr const char* kWholeFileSuffix = "|";

    struct ImageSuffix {
        std::string suffix;
        std::string extra;
        bool async = false;
    };
    enum class TouchArea { Content, CustomInNode, CustomInWorld };

    explicit KZBase(Node& node);

    void doOnEnter();
    void doOnExit();
    /// Makes the node itself draw in grey or in colour. The default handles sprites.
    virtual void showGray(bool on);
    /// Clones the protected node's parts and the children.
    void cloneContentsInto(Node* copy, bool copyAll, bool cloneOthers);

    const ImageSuffix& disabledSuffix() const { return m_disabledSuffix; }
    const std::string& normalFileName() const { return m_normalFileName; }
    TouchArea touchArea() const { return m_touchArea; }
    /// A world point in the parent's space; unchanged without a parent.
    Vec2 worldToParent(Vec2 point) const;

private:
    static constexpr Color3 kPressedGray{166, 166, 166};

    /// Ends the touch in the first tick of a frame after `askedInFrame`.
    void scheduleEndedTouch(const Touch& last, std::uint64_t askedInFrame);

    struct Callbacks {
        TouchPredicate touchAble, willMoveTo;
        TouchCallback click, doubleClick, moving, moveEnded, touchEnded, touchCancelled;
        SelectedCallback selected;

        bool hasDragCallback() const { return willMoveTo || moving || moveEnded; }
    };
    struct PressEffect {
        bool onClick = true;
        bool onMove = true;
        bool opacityEnabled = true;
        bool colorEnabled = true;
        std::uint8_t opacity = 200;
        Color3 color = kPressedGray;
    };
    /// The current touch, or what is left of the last one. Points are in the parent's space, locations in the world.
    struct TouchState {
        int id = kNoTouch;
        int secondId = kNoTouch;
        bool isClick = false;
        bool endedByCode = false;
        bool twoFinger = false;
        bool multiTouched = false;
        bool firstMove = true;
        bool movingRight = false;
        bool movingUp = false;
        std::int64_t beganMs = 0;
        Vec2 startPosition, startPoint, previousPoint;
        Vec2 startLocation, previousLocation, turnLocation, maxOffset;
        double lastTwoFingerDistance = 0;
        double lastTwoFingerAngle = 0;
    };
    struct SavedPose {
        Vec2 position;
        float scaleX = 1.f;
        float scaleY = 1.f;
        float rotation = 0.f;
        int zOrder = 0;
        int globalZOrder = 0;
        bool enabled = true;
        bool visible = true;
        std::uint8_t opacity = 255;
    };
    struct Follow {
        WeakPtr<Node> target;
        Vec2 offset;
        bool scale = false;
        bool rotation = false;
    };

    bool isTouchable() const;
    Rect touchRectInNode() const;
    bool showsPressEffect() const;
    void listenIfRunning();
    void registerListener(EventListener* listener);
    void claimTouch(const Touch& touch);
    void releaseTouch();
    void updateDragDirection(Vec2 location);
    Vec2 proposeDragPosition(Vec2 point) const;
    bool dragStep(const Touch& touch);
    void deliverClick(KZTouchEvent& event);
    void enableGesture(bool on, bool anchorAtMidpoint);
    void endTwoFingerGesture();
    void moveAnchorBetweenFingers(Vec2 secondLocation);
    void zoomStep(double distance);
    void rotateStep(Vec2 betweenFingers);
    bool fadesItself() const;
    void updateFollow();
    void copyTouchSettings(const KZBase& from);

    Node& m_node;
    Callbacks m_on;
    TouchState m_touch;
    PressEffect m_effect;
    SavedPose m_saved;
    Follow m_follow;
    RefPtr<TouchListener> m_touchListener;
    RefPtr<MultiTouchListener> m_multiTouchListener;

    bool m_enabled = true;
    bool m_clickAble = false;
    bool m_moveAble = false;
    bool m_zoomAble = false;
    bool m_rotateAble = false;
    bool m_anchorAtMidpoint = false;
    bool m_horizontalMove = true;
    bool m_verticalMove = true;
    bool m_relativeMove = true;
    bool m_swallowsTouches = true;
    bool m_obeysTouchLock = true;
    bool m_invisibleTouchAble = false;
    bool m_autoRegister = true;
    bool m_selected = false;
    bool m_gray = false;
    bool m_knownToScheduler = false;
    int m_touchPriority = 0;
    float m_zoomMinScale = 0.5f;
    float m_zoomMaxScale = 2.f;
    std::int64_t m_doubleClickMs = 250;
    std::int64_t m_lastClickMs = 0;
    TouchArea m_touchArea = TouchArea::Content;
    Rect m_customTouchRect;
    Rect m_moveAbleRect;

    ImageSuffix m_selectedSuffix;
    ImageSuffix m_disabledSuffix;
    std::string m_normalFileName;

    float m_userTag = -1.f;
    std::string m_userString;
    RefPtr<Ref> m_userRef;
    int m_animationActionTag = 0;
};

} // namespace ravok

#pragma once

#include "platform/action/action.h"

// The toolkit's steps for action sequences. Those that set a toolkit property do nothing on a plain engine node.

namespace ravok {

/// Shows the given node, not the one that runs the action. It does not keep that node alive.
struct KZActionShow {
    static Action* create(Node* node);
};

/// Hides the given node, not the one that runs the action. It does not keep that node alive.
struct KZActionHide {
    static Action* create(Node* node);
};

struct KZActionSetUserTag {
    static Action* create(float tag);
};

struct KZActionSetZOrder {
    static Action* create(int zOrder);
};

struct KZActionSetEnabled {
    static Action* create(bool enabled, bool children);
};

struct KZActionStopEffect {
    static Action* create(int effectId);
};

/// Waits for a time that is drawn anew at every start: from `minSeconds` up to, but not including, `maxSeconds`.
class KZActionDelayTimeRandom : public IntervalAction {
public:
    static KZActionDelayTimeRandom* create(float minSeconds, float maxSeconds);

    KZActionDelayTimeRandom(float minSeconds, float maxSeconds);

    float getNewDuration() const;

private:
    void onStart() override { setDuration(getNewDuration()); }
    void update(Node& /*target*/, float /*progress*/) override {}

    float m_minSeconds;
    float m_maxSeconds;
};

} // namespace ravok

#pragma once

#include "toolkit/touch/kz_base.h"

namespace ravok {

/// Whether a touch that a node takes also reaches what lies below it, such as the drag of the room.
enum class TouchFlow { Swallow, PassOn };

/// How something in the salon answers a finger.
struct TouchHandlers {
    KZBase::TouchPredicate touchAble;
    /// Called at the end of every touch that was accepted: ask the event whether it was a click.
    KZBase::TouchCallback touchEnd;
};

/// Makes the node touchable, without the toolkit's pressed tint and without following the finger.
void listenForTouches(KZBase& node, TouchFlow flow, const TouchHandlers& handlers);

/// A button shrinks a little under the finger and grows back when it leaves.
void showPressed(Node& button);
void showReleased(Node& button);

} // namespace ravok

/*
 * Keeps the step's finished flag and reports it to the scene.
 */
#include "framework/steps/steps_node.h"

namespace ravok {

bool StepsNode::init() {
    m_finished = false;
    return Node::init();
}

void StepsNode::stepExit(bool finished) {
    m_finished = finished;
    // Called through a copy, so the callback may replace the stored one while it runs.
    if (const StepOutCallback callback = m_onStepOut) {
        callback(this, finished);
    }
}

} // namespace ravok

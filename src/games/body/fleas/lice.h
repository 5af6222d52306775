#pragma once

#include <functional>
#include <string>

#include "toolkit/skeleton/kz_skeleton_animation.h"

namespace ravok {

class KZSprite;

/// A flea. It pops up at the start of a drawn path, hops along it and shrinks away at its end.
class Lice : public KZSkeletonAnimation {
public:
    using Callback = std::function<void(Lice*)>;

    /// One of the two kinds, at scale 0. Null when the skeleton cannot be loaded.
    static Lice* create();
    static Lice* createWithFile(int fileIndex, const std::string& base);
    static Lice* createWithData(int fileIndex, KZSkeletonData* data);

    Lice(KZSkeletonData& data, int fileIndex) : KZSkeletonAnimation(data), m_fileIndex(fileIndex) {}

    int getFileIndex() const { return m_fileIndex; }
    int getPassage() const { return m_passage; }
    int getLine() const { return m_line; }
    /// False while it is too small to be seen properly.
    bool canTouch() const;

    /// Runs the path numbered `line`, or with `stopHalfway` that fraction of it. False, and nothing happens, when the
    /// path has no curve.
    bool runAsLine(int passage, int line, bool stopHalfway, float fraction);
    /// Called at the end of a whole run, just before the flea removes itself.
    void setMoveEndCallBack(Callback callback) { m_onMoveEnd = std::move(callback); }
    /// Called when a run has stopped halfway.
    void setMoveStopCallBack(Callback callback) { m_onMoveStop = std::move(callback); }

    /// Puts the picture of a caught flea beside this one in its parent. Null when it cannot be made.
    KZSprite* hit();

private:
    void onAnimationComplete();
    std::string getActionLineFile() const;
    std::string getHitFile() const;
    static float getLineActionTime();
    void lineActionFinish();
    void stopActionFinish();

    int m_fileIndex;
    int m_passage = 0;
    int m_line = 0;
    Callback m_onMoveEnd;
    Callback m_onMoveStop;
};

} // namespace ravok

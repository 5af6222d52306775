#pragma once

#include <vector>

namespace ravok {

/// Rations the fleas. Each running flea holds a passage, of which there are as many as fleas may run at once, and a
/// line, the path that it runs. Both are numbered from 1.
class FleaPlaces {
public:
    FleaPlaces(int passageCount, int lineCount) : m_passages(passageCount), m_lines(lineCount) {}

    /// A free passage and a free line, at random. False when either is lacking.
    bool getPassageAndLine(int& passage, int& line) const;
    void setPassageAndLineUsed(int passage, int line);
    /// Frees both, and closes the passage for good when more are open than fleas are still needed. False for numbers
    /// that do not exist.
    bool releasePassageAndLine(int passage, int line, int fleasNeeded);

private:
    struct Place {
        bool open = true;
        bool used = false;
    };

    /// 0 when none is free.
    static int pickFree(const std::vector<Place>& places);
    bool exist(int passage, int line) const;

    std::vector<Place> m_passages;
    std::vector<Place> m_lines;
};

} // namespace ravok

/*
 * Chooses and frees the numbers that running fleas hold. Zero means no free place: `pickFree`
 * returns it, `exist` rejects it, and `getPassageAndLine` then reports false.
 */
#include "games/body/fleas/flea_places.h"

#include <algorithm>

#include "platform/core/random.h"

namespace ravok {

int FleaPlaces::pickFree(const std::vector<Place>& places) {
    std::vector<int> free;
    for (int index = 0; index < std::ssize(places); ++index) {
        if (places[index].open && !places[index].used) {
            free.push_back(index + 1);
        }
    }
    return free.empty() ? 0 : Random::pick(free);
}

bool FleaPlaces::exist(int passage, int line) const {
    return passage >= 1 && passage <= std::ssize(m_passages) && line >= 1 && line <= std::ssize(m_lines);
}

bool FleaPlaces::getPassageAndLine(int& passage, int& line) const {
    passage = pickFree(m_passages);
    line = pickFree(m_lines);
    return exist(passage, line);
}

void FleaPlaces::setPassageAndLineUsed(int passage, int line) {
    if (exist(passage, line)) {
        m_passages[passage - 1].used = true;
        m_lines[line - 1].used = true;
    }
}

bool FleaPlaces::releasePassageAndLine(int passage, int line, int fleasNeeded) {
    if (!exist(passage, line)) {
        return false;
    }
    // The passage being released counts among the open ones. With 6 open and 5 needed it closes;
    // with 5 open and 5 needed it stays, so an escaped flea can be replaced. Lines never close.
    if (fleasNeeded < std::ranges::count(m_passages, true, &Place::open)) {
        m_passages[passage - 1].open = false;
    }
    m_passages[passage - 1].used = false;
    m_lines[line - 1].used = false;
    return true;
}

} // namespace ravok

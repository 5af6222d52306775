#pragma once

#include <string>

#include "toolkit/layers/kz_layer.h"

namespace ravok {

class KZSprite;

/// A page indicator, centred on its position: a row of equal dots, one of which is replaced by a selection image.
class KZTrackBar : public KZLayer {
public:
    static KZTrackBar* create();

    KZTrackBar();

    /// The dots are as far apart as the selection image is wide, plus `spacing`.
    void setSpriteFile(const std::string& itemFile, const std::string& selectionFile, float scale, float spacing);
    int getCount() const { return m_count; }
    /// Selects the first dot. A count below 1 is ignored.
    void setCount(int count);
    /// -1 before the first selection.
    int getSelectedIndex() const { return m_selectedIndex; }
    /// An index that is out of range is ignored.
    void setSelectIndex(int index);

    KZBase* clone(bool copyAll, bool cloneOthers) override;

private:
    void recreateSprites();
    KZSprite* addImage(const std::string& file, int zOrder, int tag);

    std::string m_itemFile;
    std::string m_selectionFile;
    float m_imageScale = 1.f;
    float m_spacing = 0.f;
    int m_count = 0;
    int m_selectedIndex = -1;
    KZSprite* m_selection = nullptr;
};

} // namespace ravok

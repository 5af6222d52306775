#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "toolkit/touch/kz_base.h"

namespace ravok {

/// One entry of a scroll layer: a toolkit node, which the item keeps alive, and the room it takes without spacing.
class KZScrollItem : public Ref {
public:
    static KZScrollItem* create(KZBase* content, float width, float height);
    /// One sprite item for each file that can be loaded, all placed at (x, y).
    static std::vector<RefPtr<KZScrollItem>> create(const std::vector<std::string>& files, float x, float y,
                                                    float scale);

    KZScrollItem(KZBase& content, const Size& size) : m_base(&content), m_node(content.nodeInstance()), m_size(size) {}

    KZBase* getContentBase() const { return m_base; }
    Node* getContentNode() const { return m_node; }
    const Size& getSize() const { return m_size; }

private:
    KZBase* m_base;
    RefPtr<Node> m_node;
    Size m_size;
};

} // namespace ravok

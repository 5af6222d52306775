#pragma once

#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "support/game_test.h"
#include "toolkit/layers/kz_layer.h"
#include "toolkit/sprites/kz_sprite.h"

namespace ravok {

/// For tests of toolkit nodes, which bring plain pictures of their own in place of the game's art.
class WidgetTest : public GameTest {
protected:
    using Events = std::vector<std::string>;

    static constexpr Color4 kRed{255, 0, 0, 255};
    static constexpr Color4 kGreen{0, 255, 0, 255};
    static constexpr Color4 kBlue{0, 0, 255, 255};

    explicit WidgetTest(const TestGameOptions& options = {}) : GameTest(options) {
        FileSystem::instance().addSearchPath(dataDir(), true);
        addPicture("red.png", 100, 100, kRed);
    }

    void addPicture(const std::string& name, const Image& image) const {
        const std::string path = dataDir() + name;
        FileSystem::instance().createFolders(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(image.saveToFile(path));
    }
    void addPicture(const std::string& name, int width, int height, Color4 color) const {
        addPicture(name, Image(width, height, color));
    }

    /// A red sprite of 100 x 100, in `parent` or else in the scene.
    KZSprite* addSprite(Vec2 centre, Node* parent = nullptr) {
        KZSprite* sprite = KZSprite::create("red.png");
        sprite->setPosition(centre);
        return attach(sprite, parent);
    }
    KZLayer* addLayer(const Rect& box, Node* parent = nullptr) {
        KZLayer* layer = KZLayer::create();
        layer->setPosition(box.origin);
        layer->setContentSize(box.size);
        return attach(layer, parent);
    }

    /// A callback of any signature that notes its name.
    auto note(const std::string& name) {
        return [this, name](auto&&...) { m_events.push_back(name); };
    }
    /// What was noted since the last call.
    Events takeEvents() { return std::exchange(m_events, {}); }

private:
    template <class T>
    T* attach(T* node, Node* parent) {
        if (!parent) {
            return addToScene(node);
        }
        parent->addChild(node);
        return node;
    }

    Events m_events;
};

} // namespace ravok

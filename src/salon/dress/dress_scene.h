#pragma once

#include <string>

#include "framework/steps/base_component.h"
#include "shell/scene/p_base.h"

namespace ravok {

class Pet;

/// What the head and the body dress-up share: a pet in the layout's "roleLayer", and one `DressStep` that ends with the
/// photo scene laid over this one.
class DressScene : public PBase, public BaseComponent {
public:
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void gameBegin() override;
    void nextCallback() override { forwardNextToStep(); }

    Pet* getPet() const { return m_pet; }

protected:
    explicit DressScene(std::string layoutFile) : m_layoutFile(std::move(layoutFile)) {}

    /// The pet to dress; null when it cannot be loaded.
    virtual Pet* takePet() = 0;
    virtual bool initSteps() = 0;

private:
    bool initPet();

    std::string m_layoutFile;
    Pet* m_pet = nullptr;
};

} // namespace ravok

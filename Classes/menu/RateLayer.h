#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}

// The rating prompt: OK opens the store page and never asks again, cancel waits for a higher
// level. It does not take the Back key; the hub's Back closes it and stores nothing.
class RateLayer : public UILayer {
public:
    static RateLayer* create();
    bool init() override;

    engine::MenuItem* getOkButton() const { return m_okButton; }
    engine::MenuItem* getCancelButton() const { return m_cancelButton; }

private:
    bool addChildItems();
    engine::MenuItem* addButton(engine::Node* background, const char* captionKey,
                                engine::SEL_MenuHandler handler);
    void okCallback(engine::Ref* sender);
    void cancelCallback(engine::Ref* sender);

    // Children.
    engine::MenuItem* m_okButton = nullptr;
    engine::MenuItem* m_cancelButton = nullptr;
};

#pragma once

#include "frame/UILayer.h"

namespace engine {
class MenuItem;
}

// The forced-update notice (nothing in the game opens it): its close mark ends the game, OK asks
// for the renamed package or opens the store page when this one expired.
class UpdateLayer : public UILayer {
public:
    static UpdateLayer* create();
    bool init() override;

    engine::MenuItem* getOkButton() const { return m_okButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

private:
    bool addChildItems();
    void okCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

    // Children.
    engine::MenuItem* m_okButton = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
};

#pragma once

#include <string>
#include <vector>

#include "frame/UILayer.h"

// A tab of the store page. A stand-in until the store is built: the members the money-shortage
// offer calls only note the call.
class ShopExtraLayer : public UILayer {
public:
    static ShopExtraLayer* create();

    // Turns the tab's list touch back on once no offer or dialog is over it.
    void enableListTouch() { m_calls.emplace_back("enableListTouch"); }
    // The purchase a money-shortage offer re-runs once its pack is bought.
    void buyResult() { m_calls.emplace_back("buyResult"); }

    const std::vector<std::string>& getCalls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};

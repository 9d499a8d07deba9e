#pragma once

#include <string>
#include <vector>

#include "frame/UILayer.h"

// A tab of the store page. A stand-in until the store is built: the members the money-shortage
// offer calls only note the call.
class ShopBankLayer : public UILayer {
public:
    static ShopBankLayer* create();

    // Turns the tab's list touch back on once no offer or dialog is over it.
    void enableTableView() { m_calls.emplace_back("enableTableView"); }

    const std::vector<std::string>& getCalls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};

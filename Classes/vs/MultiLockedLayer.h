#pragma once

#include <string>

#include "menu/StandInPanel.h"

// The box that says battles are locked or the server cannot be reached. A stand-in until its screen is built:
// the members the hub calls only note the call.
class MultiLockedLayer : public StandInPanel {
public:
    static MultiLockedLayer* create(const std::string& text);
    bool init(const std::string& text);

    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};

#pragma once

#include <string>

#include "frame/widgets/ScaleMenuItemSprite.h"

// The small mail button of a weekly rank row: it keeps the row's player, to whom the mail
// composer it opens is addressed.
class SmallMailButton : public ScaleMenuItemSprite {
public:
    static SmallMailButton* create();
    bool init(const std::string& playerID, const std::string& playerName, engine::Ref* target,
              engine::SEL_MenuHandler member);

    std::string getPlayerID() const { return m_playerID; }
    std::string getPlayerName() const { return m_playerName; }

private:
    std::string m_playerID;
    std::string m_playerName;
};

#pragma once

#include "engine/ui/MenuItemSprite.h"
#include "net/rows/AdminMailInfo.h"
#include "net/rows/MailInfo.h"

// One mail's row in the mail list: who sent it and, while it is unread, the "new" mark. The row
// has no action of its own; its view and delete buttons sit beside it.
class BroadMailButton : public engine::MenuItemSprite {
public:
    static constexpr float WIDTH = 820.f;
    static constexpr float HEIGHT = 80.f;
    static constexpr int ADMIN_PREVIEW_LENGTH = 14;

    static BroadMailButton* create();
    bool init(engine::Ref* target, const MailInfo& mail);
    bool init(engine::Ref* target, const AdminMailInfo& mail);

    void hideNew();
    engine::Node* getNewMark() const { return m_newMark; }

    // An administrator mail's preview: its first characters, "..." when there are more.
    static std::string preview(const std::string& content);

private:
    bool initLooks();
    void addNewMark();

    engine::Node* m_newMark = nullptr;  // a child, or null on a read mail
};

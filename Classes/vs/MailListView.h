#pragma once

#include <vector>

#include "frame/lists/VerticalButtonTableView.h"
#include "net/rows/AdminMailInfo.h"
#include "net/rows/MailInfo.h"
#include "net/rows/RequestInfo.h"

// The list of one mail tab: a row per record of its cache, in cache order, top first, each with
// two action buttons (view and delete, or accept and reject) whose tags carry the record's key.
class MailListView : public VerticalButtonTableView {
public:
    static constexpr float ACTION_WIDTH = 97.f;
    static constexpr float ACTION_HEIGHT = 44.f;

    static MailListView* create();
    void initParams() override;
    void createButtons() override;
    void setVisible(bool visible) override;

    void setSelectors(engine::Ref* target, const std::vector<MailInfo>* cache, engine::SEL_MenuHandler first,
                      engine::SEL_MenuHandler second);
    void setSelectors(engine::Ref* target, const std::vector<AdminMailInfo>* cache,
                      engine::SEL_MenuHandler first, engine::SEL_MenuHandler second);
    void setSelectors(engine::Ref* target, const std::vector<RequestInfo>* cache,
                      engine::SEL_MenuHandler first, engine::SEL_MenuHandler second);

    // The row container of list position i (null past the end).
    CellButtonContainer* getRow(int i) const;
    int getRowCount() const { return static_cast<int>(m_buttons.size()); }

private:
    CellButtonContainer* makeRow(engine::Node* row, int key, const char* firstKey, const char* firstPicture,
                                 const char* secondKey, const char* secondPicture);
    engine::MenuItem* makeAction(const char* textKey, const char* picture, engine::SEL_MenuHandler action,
                                 int key);

    engine::Ref* m_target = nullptr;  // the list screen, which outlives this view
    const std::vector<MailInfo>* m_mails = nullptr;
    const std::vector<AdminMailInfo>* m_adminMails = nullptr;
    const std::vector<RequestInfo>* m_requests = nullptr;
    engine::SEL_MenuHandler m_first = nullptr;
    engine::SEL_MenuHandler m_second = nullptr;
};

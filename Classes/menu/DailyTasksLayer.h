#pragma once

#include "data/Player.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// The daily tasks popup: the day's five tasks with their progress, and a claim button on each
// finished task whose reward is still to take (cash for tasks 0-2, diamonds for 3-4). It reads the
// profile when made and after each claim; the counters only change in battle.
class DailyTasksLayer : public UILayer {
public:
    static constexpr int ROW_COUNT = Player::DAILY_TASK_COUNT;
    static constexpr float BAR_WIDTH = 109.f;
    static constexpr float BAR_HEIGHT = 24.f;

    static DailyTasksLayer* create();
    bool init() override;

    // Brings every row up to date: done mark, claim button or progress.
    void showTaskProgress();

    engine::MenuItem* getCloseButton() const { return m_closeButton; }
    engine::MenuItem* getClaimButton(int row) const { return m_rows[row].claim; }
    engine::Sprite* getDoneMark(int row) const { return m_rows[row].done; }
    engine::Scale9Sprite* getProgressBox(int row) const { return m_rows[row].box; }
    engine::Scale9Sprite* getProgressBar(int row) const { return m_rows[row].bar; }
    engine::LabelBMFont* getPercentLabel(int row) const { return m_rows[row].percent; }
    engine::Node* getRowLine(int line) const { return m_lines[line]; }

private:
    struct Row {
        engine::MenuItem* claim = nullptr;
        engine::Sprite* done = nullptr;
        engine::Scale9Sprite* box = nullptr;
        engine::Scale9Sprite* bar = nullptr;
        engine::LabelBMFont* percent = nullptr;
    };

    bool addChildItems();
    bool addRow(int row, engine::Node* line);
    void rewardCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);

    // Children.
    engine::Sprite* m_background = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    engine::Node* m_lines[ROW_COUNT + 1] = {};
    Row m_rows[ROW_COUNT];
};

#pragma once

#include "frame/lists/TableViewOrig.h"
#include "frame/lists/VokTableViewCell.h"
#include "frame/lists/VokTableViewDataSource.h"
#include "frame/lists/VokTableViewDelegate.h"

// The table view of the menu screens' lists. Over the plain table it presses and activates the
// buttons inside its cells, keeps a drag on one axis, and turns a touch from a tap into a drag only
// past a move threshold scaled by the screen density (shared by every list: 15 points at density
// 1). In multiple-tab mode it recognises sideways swipes (the delegate's table swaps).
//
// The delegate, when it is a VokTableViewDelegate, gets the cell touches, the swipes and the
// scroll notification after each recycling of the cells.
class VokTableView : public TableViewOrig {
public:
    static constexpr float BASE_MOVE_THRESHOLD = 15.f;
    static constexpr float SWIPE_DISTANCE = 100.f;  // points
    static constexpr float SWIPE_SPEED = 15.f;      // points a second

    static float s_fScreenDensity;
    static float s_xAxisMoveThreshold;
    static float s_yAxisMoveThreshold;

    // Reads the screen density from the Java bridge and sets the shared thresholds from it.
    static VokTableView* create(VokTableViewDataSource* dataSource, const engine::Size& viewSize);

    // Stores the flag and lets the list scroll both ways, whatever the flag.
    virtual void setIsMultipleTab(bool multipleTab);
    bool isMultipleTab() const { return m_multipleTab; }

    // The first and last indices in sight.
    void getStartAndEndIdx(int& start, int& end) { visibleRange(start, end); }
    bool isAnyUsedCellSelected() const;
    // Releases every pressed button of the cells in use, activating none.
    void cancelAllUsedCellTouch(engine::Touch* touch);

    bool isDirectionLocked() const { return m_directionLocked; }
    bool isLockedVertical() const { return m_lockedVertical; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void scrollViewDidScroll(ScrollViewOrig* view) override;

protected:
    // Seconds of the time of day (microsecond resolution), for the swipe speed.
    virtual double timeOfDay() const;
    // Sets the shared density and thresholds from the Java bridge's text (an empty text keeps them).
    static void readScreenDensity();

private:
    VokTableViewDelegate* vokDelegate() const;
    void limitTouchMoveToOneDirection(engine::Touch* touch, bool vertical);
    void checkIfMovedMoreThanThreshold(engine::Touch* touch);
    void checkForSwap(const engine::Vec2& delta);

    engine::Vec2 m_touchStartInView;  // design points, where the touch began
    bool m_directionLocked = false;
    bool m_lockedVertical = true;
    bool m_multipleTab = false;
    engine::Vec2 m_lockOrigin;        // design points
    engine::Vec2 m_lockOriginPixels;  // the same place in view pixels
    double m_touchStartTime = 0.0;
};

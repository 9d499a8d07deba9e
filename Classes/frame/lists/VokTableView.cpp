/*
 * Turns raw touches on a list into button presses, taps, drags along one axis and sideways swipes.
 * The start point and time are stored when a touch begins; moves are straightened onto the locked
 * axis, then measured against the shared threshold, and passing it cancels the pressed buttons.
 * The end of a touch is checked for a tap and a swipe before the base table gets it. m_touchMoved
 * tells taps from drags, so the order in which it is read and set matters.
 */
#include "frame/lists/VokTableView.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/Create.h"
#include "engine/base/TimeOfDay.h"
#include "net/platform/JniUtils.h"

float VokTableView::s_fScreenDensity = 1.f;
float VokTableView::s_xAxisMoveThreshold = VokTableView::BASE_MOVE_THRESHOLD;
float VokTableView::s_yAxisMoveThreshold = VokTableView::BASE_MOVE_THRESHOLD;

VokTableView* VokTableView::create(VokTableViewDataSource* dataSource, const engine::Size& viewSize) {
    VokTableView* table = engine::createWith<VokTableView>(
        [&](VokTableView& t) { return t.initWithViewSize(viewSize, nullptr); });
    if (!table) return nullptr;
    table->setDataSource(dataSource);
    table->_updateContentSize();
    readScreenDensity();
    return table;
}

void VokTableView::readScreenDensity() {
    const std::string text = JniUtils::getScreenDensity();
    // Text that isn't a number parses as 0, and the check below then leaves the thresholds as they
    // were. A density of 2 makes both 30 points.
    if (!text.empty()) s_fScreenDensity = std::strtof(text.c_str(), nullptr);
    if (s_fScreenDensity != 0.f) {
        s_xAxisMoveThreshold = s_fScreenDensity * BASE_MOVE_THRESHOLD;
        s_yAxisMoveThreshold = s_fScreenDensity * BASE_MOVE_THRESHOLD;
    }
}

double VokTableView::timeOfDay() const {
    const engine::TimeOfDay now = engine::getTimeOfDay();
    return static_cast<double>(now.seconds) + static_cast<double>(now.microseconds) / 1000000.0;
}

VokTableViewDelegate* VokTableView::vokDelegate() const {
    return dynamic_cast<VokTableViewDelegate*>(getTableViewDelegate());
}

void VokTableView::setIsMultipleTab(bool multipleTab) {
    m_multipleTab = multipleTab;
    setDirection(ScrollViewOrigDirection::BOTH);
}

bool VokTableView::isAnyUsedCellSelected() const {
    for (TableViewOrigCell* cell : getUsedCells()) {
        auto* vok = dynamic_cast<VokTableViewCell*>(cell);
        if (vok && vok->isSelected()) return true;
    }
    return false;
}

void VokTableView::cancelAllUsedCellTouch(engine::Touch* touch) {
    for (TableViewOrigCell* cell : getUsedCells())
        if (auto* vok = dynamic_cast<VokTableViewCell*>(cell)) vok->tableCellTouchCancelled(touch);
}

bool VokTableView::onTouchBegan(engine::Touch* touch) {
    if (!ScrollViewOrig::onTouchBegan(touch)) return false;
    if (auto* cell = dynamic_cast<VokTableViewCell*>(cellForTouch(touch)))
        if (VokTableViewDelegate* delegate = vokDelegate()) delegate->tableCellTouchBegan(touch, this, cell);
    m_touchStartInView = touch->getLocation();
    m_lockOrigin = touch->getLocation();
    m_lockOriginPixels = touch->getLocationInView();
    m_touchStartTime = timeOfDay();
    return true;
}

// Rewrites the touch itself, so whatever reads it afterwards sees the straightened path: a touch
// begun at (100, 200) and now at (108, 260) becomes (100, 260) when vertical. Location and pixels
// change together so that they describe the same place.
void VokTableView::limitTouchMoveToOneDirection(engine::Touch* touch, bool vertical) {
    engine::Vec2 location = touch->getLocation();
    engine::Vec2 pixels = touch->getLocationInView();
    if (vertical) {
        location.x = m_lockOrigin.x;
        pixels.x = m_lockOriginPixels.x;
    } else {
        location.y = m_lockOrigin.y;
        pixels.y = m_lockOriginPixels.y;
    }
    touch->setTouchInfo(pixels, location);
}

void VokTableView::onTouchMoved(engine::Touch* touch) {
    if (isTracked(touch) && m_touches.size() == 1 && m_dragging) {
        const engine::Vec2 delta = touch->getLocation() - m_touchStartInView;
        bool vertical = m_lockedVertical;
        if (m_multipleTab) {
            // The first real movement picks the axis for the rest of the touch; equal parts count
            // as sideways.
            if (!m_directionLocked && delta != engine::Vec2()) {
                m_lockedVertical = std::fabs(delta.y) > std::fabs(delta.x);
                m_directionLocked = true;
                vertical = m_lockedVertical;
            }
        } else if (!m_directionLocked) {
            // Outside multiple-tab mode the axis is vertical, which also makes checkForSwap return
            // early.
            m_lockedVertical = true;
            m_directionLocked = true;
            vertical = true;
        }
        limitTouchMoveToOneDirection(touch, vertical);
    }
    checkIfMovedMoreThanThreshold(touch);
}

void VokTableView::checkIfMovedMoreThanThreshold(engine::Touch* touch) {
    const engine::Vec2 delta = touch->getLocation() - m_touchStartInView;
    // Sampled before the base handler can change the flag. Once a touch counts as moved, this
    // method leaves it so: the buttons are cancelled once, and dragging back to the start doesn't
    // make it a tap again.
    const bool wasMoved = m_touchMoved;
    TableViewOrig::onTouchMoved(touch);
    if (wasMoved) return;
    // The distance runs from where the touch began; at density 1, exactly 15 points is still a
    // tap.
    if (std::fabs(delta.y) > s_yAxisMoveThreshold || std::fabs(delta.x) > s_xAxisMoveThreshold) {
        cancelAllUsedCellTouch(touch);
        m_touchMoved = true;
    } else {
        // Below this list's own threshold the touch is still a tap, whatever the scroll view said.
        m_touchMoved = false;
    }
}

void VokTableView::onTouchEnded(engine::Touch* touch) {
    if (!isVisible()) return;
    cancelAllUsedCellTouch(touch);
    m_directionLocked = false;
    if (m_touches.size() == 1 && !m_touchMoved) {
        if (auto* cell = dynamic_cast<VokTableViewCell*>(cellForTouch(touch)))
            if (VokTableViewDelegate* delegate = vokDelegate())
                delegate->tableCellTouchEnded(touch, this, cell);
    }
    const engine::Vec2 delta = touch->getLocation() - m_touchStartInView;
    // Swipes are judged before the next line marks any displacement as a move; otherwise a
    // sideways wobble of 5 points in 0.1 s, at 50 points a second, would pass the speed test.
    checkForSwap(delta);
    if (delta != engine::Vec2()) m_touchMoved = true;
    TableViewOrig::onTouchEnded(touch);
}

void VokTableView::checkForSwap(const engine::Vec2& delta) {
    if (m_lockedVertical || !m_touchMoved) return;
    VokTableViewDelegate* delegate = vokDelegate();
    if (!delegate) return;
    const double elapsed = timeOfDay() - m_touchStartTime;
    // A swipe timed at zero (a coarse clock) is judged by its distance alone.
    const double speed = elapsed > 0.0 ? delta.x / elapsed : 0.0;
    // Distance or speed alone is enough: 40 points in 0.5 s is 80 a second and counts, while 60
    // points in 5 s is 12 a second and doesn't.
    if (delta.x > SWIPE_DISTANCE || speed > SWIPE_SPEED)
        delegate->tableSwapLeft();
    else if (delta.x < -SWIPE_DISTANCE || speed < -SWIPE_SPEED)
        delegate->tableSwapRight();
}

void VokTableView::scrollViewDidScroll(ScrollViewOrig* view) {
    // The base recycles the cells first, so the delegate hears of the scroll once they are up to
    // date.
    TableViewOrig::scrollViewDidScroll(view);
    if (VokTableViewDelegate* delegate = vokDelegate()) delegate->scrollViewDidScroll(this);
}

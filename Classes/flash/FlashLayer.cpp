/*
 * Reads a layer's drawables and keyframes, fills the holes between keyframes, and later serves
 * lookups and builds the layer's nodes. The parse state records which element was opened last, and
 * the attributes that follow are read by it. Lookups by frame need the list that framesInitFinish
 * leaves behind.
 */
#include "flash/FlashLayer.h"

#include <algorithm>
#include <climits>

#include "flash/Flash.h"
#include "flash/LayerNode.h"
#include "flash/NumberReader.h"
#include "flash/Symbol.h"

void FlashLayer::initAttr(std::string_view name, std::string_view value) {
    // Accepted only before a drawable, refer or frames element has changed the state.
    if (m_parseState == STATE_MADE && name == "debug") {
        m_debug = value == "true" || value == "TRUE";
    } else if (m_parseState == STATE_REFER && name == "index" && !m_drawables.empty()) {
        m_drawables.back() = NumberReader::toInt(value);
        // The flag makes a repeated "index" lower the count once, though the later value still
        // replaces the earlier one.
        if (m_referAwaitsIndex) {
            m_referAwaitsIndex = false;
            --m_unindexedRefers;
        }
    }
}

XMLInteract* FlashLayer::startParse(std::string_view element) {
    if (element == "drawable") {
        m_parseState = STATE_DRAWABLE;
        return this;
    }
    if (element == "refer") {
        m_parseState = STATE_REFER;
        // Counted as unindexed until its "index" arrives among its attributes.
        m_drawables.push_back(0);
        ++m_unindexedRefers;
        m_referAwaitsIndex = true;
        // Returning itself brings the element's attributes back to initAttr, which fills in the
        // entry just added.
        return this;
    }
    if (element == "frames") {
        m_parseState = STATE_FRAMES;
        return this;
    }
    if (element == "frame") {
        m_frames.push_back(std::make_unique<Frame>());
        return m_frames.back().get();
    }
    return nullptr;
}

void FlashLayer::endParse(std::string_view element) {
    if (element == "frames") framesInitFinish();
}

Frame* FlashLayer::getFrame(int index) const {
    if (index < 0 || index >= getFrameCount()) return nullptr;
    return m_frames[static_cast<std::size_t>(index)].get();
}

int FlashLayer::findStartFrame(int frame, int hint) const {
    const int count = getFrameCount();
    if (count == 0) return -1;
    if (frame < m_frames.front()->getStart()) return 0;
    if (frame >= m_frames.back()->getEnd()) return count - 1;
    // The search keeps start(lo) <= frame < start(hi), with hi = count standing for the end, and
    // relies on ascending starts. For starts 0, 10, 20, 30, frame 25 and hint 1, it begins with lo
    // 1 and hi 4 and ends at index 2.
    int lo = 0;
    int hi = count;
    if (hint >= 0 && hint < count) {
        if (frame >= m_frames[static_cast<std::size_t>(hint)]->getStart())
            lo = hint;
        else
            hi = hint;
    }
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (m_frames[static_cast<std::size_t>(mid)]->getStart() <= frame)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

void FlashLayer::framesInitFinish() {
    // Gaps become empty keyframes; keyframes stay in document order, neither sorted nor tested
    // for overlap.
    auto gap = [](int from, int to) {
        // Subtracting in 64 bits keeps a distance between far-apart ints from overflowing.
        const long long length = static_cast<long long>(to) - from;
        return std::make_unique<Frame>(from, static_cast<int>(std::min<long long>(length, INT_MAX)));
    };
    std::vector<std::unique_ptr<Frame>> completed;
    completed.reserve(m_frames.size() + 2);
    int at = 0;
    for (auto& frame : m_frames) {
        // With 30 frames and keyframes over 5-10 and 15-20, the gaps 0-5, 10-15 and 20-30 are
        // added, which makes five entries.
        if (at < frame->getStart()) completed.push_back(gap(at, frame->getStart()));
        // Must come before the move, which leaves `frame` null.
        at = frame->getEnd();
        completed.push_back(std::move(frame));
    }
    if (at < m_frameCount) completed.push_back(gap(at, m_frameCount));
    m_frames = std::move(completed);

    // Runs after the filling, so a motion keyframe followed by a gap is paired with the empty
    // keyframe. The last entry has no successor and is left out.
    for (std::size_t i = 0; i + 1 < m_frames.size(); ++i)
        if (m_frames[i]->isMotion()) m_frames[i]->markTween(*m_frames[i + 1]);
}

std::unique_ptr<LayerNode> FlashLayer::createLayerNode(CreateAdapter* adapter) {
    auto node = std::make_unique<LayerNode>(this);
    for (std::size_t i = 0; i < m_drawables.size(); ++i)
        node->addChild(createSequence(static_cast<int>(i), adapter));
    return node;
}

std::unique_ptr<Sequence> FlashLayer::createSequence(int i, CreateAdapter* adapter) {
    if (i < 0 || i >= static_cast<int>(m_drawables.size())) return nullptr;
    Symbol* symbol = m_flash->findSymbol(m_drawables[static_cast<std::size_t>(i)]);
    return symbol ? symbol->createSequence(adapter) : nullptr;
}

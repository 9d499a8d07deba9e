#pragma once

#include <memory>
#include <vector>

#include "flash/Frame.h"
#include "flash/XMLInteract.h"

class CreateAdapter;
class Flash;
class LayerNode;
class Sequence;

// One layer of a timeline: the symbols it can show ("refer" elements, by symbol index) and its
// keyframes. It handles "drawable", "refer" and "frames" itself, nested in any order, so a "refer"
// inside "frames" still appends a drawable and a "frame" inside a "refer" still appends a keyframe;
// any other element is skipped with everything inside it. At the end of "frames" the keyframes are
// completed: gaps and the tail are filled with empty keyframes and the motion tweens are marked.
class FlashLayer : public XMLInteract {
public:
    static constexpr int STATE_MADE = -1;
    static constexpr int STATE_DRAWABLE = 0;
    static constexpr int STATE_REFER = 1;
    static constexpr int STATE_FRAMES = 10;

    FlashLayer(Flash* flash, int frameCount) : m_flash(flash), m_frameCount(frameCount) {}

    void initAttr(std::string_view name, std::string_view value) override;
    XMLInteract* startParse(std::string_view element) override;
    void endParse(std::string_view element) override;

    // The keyframe at that index, or null past either end.
    Frame* getFrame(int index) const;
    // The number of keyframes (not the timeline's frame count).
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    // The index of the keyframe that covers frame `frame`: -1 without keyframes, 0 before the
    // first, the last one at or after the last end, else a binary search that starts from `hint`.
    int findStartFrame(int frame, int hint) const;

    const std::vector<int>& getDrawables() const { return m_drawables; }
    // "refer" elements that gave no "index".
    int getUnindexedRefers() const { return m_unindexedRefers; }
    // The timeline's frame count when the layer started.
    int getTimelineFrameCount() const { return m_frameCount; }
    bool isDebug() const { return m_debug; }
    int getParseState() const { return m_parseState; }

    std::unique_ptr<LayerNode> createLayerNode(CreateAdapter* adapter);
    // The sequence of the symbol that drawable i names; null when it names none.
    std::unique_ptr<Sequence> createSequence(int i, CreateAdapter* adapter);

    void framesInitFinish();

private:
    std::vector<std::unique_ptr<Frame>> m_frames;
    std::vector<int> m_drawables;
    Flash* m_flash;
    int m_frameCount;
    bool m_debug = false;
    int m_parseState = STATE_MADE;
    int m_unindexedRefers = 0;
    bool m_referAwaitsIndex = false;
};

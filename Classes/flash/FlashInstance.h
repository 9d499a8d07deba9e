#pragma once

#include <memory>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "flash/FlashContext.h"
#include "flash/Sequence.h"

class Flash;

// One playing instance of a document: the node tree of its main symbol under a root node of the
// document's size, advanced by seconds and looping for ever. The owner adds the root node to its
// own node (and removes it from there), and deletes the instance before the document.
class FlashInstance {
public:
    // Counts itself in the document; places the main sequence's node at the top-left of the root
    // (document y grows downwards).
    FlashInstance(Flash* flash, std::unique_ptr<Sequence> main);
    ~FlashInstance();
    FlashInstance(const FlashInstance&) = delete;
    FlashInstance& operator=(const FlashInstance&) = delete;

    engine::Node* getNode() const { return m_root.get(); }

    void update(float seconds);
    void updateToFrame(float frame);
    // `percent` of the main sequence's frame count, 0 to 1.
    void updateToPercent(float percent);
    void updateTo(float seconds);
    // Shows the current state of the whole tree.
    void apply();

    // The main sequence's loop, in seconds.
    float getDuration() const;
    float getFrameRate() const { return m_frameRate; }
    void setFrameRate(float rate) { m_frameRate = rate; }

    Sequence* getMainSequence() const { return m_main.get(); }
    Flash* getFlash() const { return m_flash; }

private:
    float m_frameRate;
    std::unique_ptr<Sequence> m_main;
    engine::RefPtr<engine::Node> m_root;
    std::unique_ptr<FlashContext> m_context;
    Flash* m_flash;  // not owned
};

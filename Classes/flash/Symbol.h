#pragma once

#include <memory>

#include "flash/XMLInteract.h"

class CreateAdapter;
class Flash;
class Sequence;

// A drawable part of a document, named by its symbol index: a bitmap or a timeline.
class Symbol : public XMLInteract {
public:
    explicit Symbol(Flash* flash) : m_flash(flash) {}

    // A new playable node tree of the symbol; nothing is shared with other trees.
    virtual std::unique_ptr<Sequence> createSequence(CreateAdapter* adapter) = 0;

    Flash* getFlash() const { return m_flash; }
    int getFrameCount() const { return m_frameCount; }

protected:
    Flash* m_flash;  // not owned
    int m_frameCount = 1;
};

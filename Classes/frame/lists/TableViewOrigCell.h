#pragma once

#include <climits>

#include "engine/nodes/Node.h"

// One cell of a table view: a plain node with the index it shows (the invalid index while it
// waits for reuse). The object id is the same index.
class TableViewOrigCell : public engine::Node {
public:
    static constexpr unsigned int INVALID_INDEX = UINT_MAX;

    static TableViewOrigCell* create();

    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    virtual void setObjectID(unsigned int id) { m_idx = id; }
    virtual unsigned int getObjectID() const { return m_idx; }
    void reset() { m_idx = INVALID_INDEX; }

private:
    unsigned int m_idx = INVALID_INDEX;
};

#pragma once

#include <climits>

#include "engine/nodes/Node.h"

namespace engine {

// One row (or column) of a table view. The table sets its index, size and position; what it
// shows is the data source's business. A cell waiting for reuse has the invalid index.
class TableViewCell : public Node {
public:
    static constexpr unsigned int INVALID_INDEX = UINT_MAX;

    static TableViewCell* create();

    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    void reset() { m_idx = INVALID_INDEX; }

private:
    unsigned int m_idx = INVALID_INDEX;
};

}  // namespace engine

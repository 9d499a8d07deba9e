/*
 * Builds a table view cell, which starts with the invalid index.
 */
#include "engine/ui/TableViewCell.h"

#include "engine/base/Create.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createWithInit<TableViewCell>();
}

}  // namespace engine

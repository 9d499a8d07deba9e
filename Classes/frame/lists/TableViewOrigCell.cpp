/*
 * Creates table cells, each starting at the invalid index.
 */
#include "frame/lists/TableViewOrigCell.h"

#include "engine/base/Create.h"

TableViewOrigCell* TableViewOrigCell::create() {
    return engine::createWithInit<TableViewOrigCell>();
}

#pragma once

#include "frame/lists/TableViewOrigDataSource.h"

// The data source of a paged table view (nothing beyond a table's).
class VokTableViewDataSource : public TableViewOrigDataSource {};

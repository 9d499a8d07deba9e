#pragma once

// An item of the login reply ("getItems"). A plain value; texts are UTF-8.
struct ItemInfo {
    int itemType = 0;
    int amount = 0;
};

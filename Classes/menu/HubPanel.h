#pragma once

// What the hub shows over its world map; the Back key and every back button are resolved
// against it.
enum HubPanel {
    PANEL_MAP = 0,
    PANEL_MISSION = 1,
    PANEL_WEAPON = 2,
    PANEL_EQUIP = 3,
    PANEL_MAIL = 4,
    PANEL_WEAPON_FROM_EQUIP = 5,
    PANEL_SHOP = 6,
    PANEL_RANK = 7,
    PANEL_PROFILE = 8,
    PANEL_DAILY_TASKS = 9,
    PANEL_LOGIN_BONUS = 10,
    PANEL_CONFIRM_DIALOG = 11,
    PANEL_SLOTS = 12,
    PANEL_WEAPON_EQUIP = 13,
    PANEL_BUY_DIALOG = 14,
    PANEL_MULTIPLAYER = 15,
    PANEL_RATE = 16,
    PANEL_UPDATE = 17,
    PANEL_DISCOUNT = 18,
    PANEL_NAME = 19,
    PANEL_MULTI_LOCKED = 20,
    PANEL_MATCHING = 21,
    PANEL_MATCHING_FAILED = 22,
    PANEL_REPORT_TEST = 23,
    PANEL_LOTTERY = 24,
    PANEL_SETTINGS = 25,
    PANEL_WEEKLY_REWARD = 26,
    PANEL_WEEKLY_WORLD_REWARD = 27,
    PANEL_EXIT_CONFIRM = 28,
    PANEL_COUNT = 29,
};

// What the hub does after a successful registration.
enum ACTION_AFTER_REGISTER {
    AFTER_REGISTER_SHOW_RANK = 0,
    AFTER_REGISTER_ENTER_BATTLE = 1,
};

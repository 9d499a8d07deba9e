#pragma once

// Names of pictures that several screens load by name.
namespace ResourceName {
namespace Images {
namespace ui {
// The six tiles of the world map, preloaded by the menu scene.
constexpr const char* UI_BG01 = "Images/ui/ui_bg01.jpg";
constexpr const char* UI_BG02 = "Images/ui/ui_bg02.jpg";
constexpr const char* UI_BG03 = "Images/ui/ui_bg03.jpg";
constexpr const char* UI_BG04 = "Images/ui/ui_bg04.jpg";
constexpr const char* UI_BG05 = "Images/ui/ui_bg05.jpg";
constexpr const char* UI_BG06 = "Images/ui/ui_bg06.jpg";
}  // namespace ui
}  // namespace Images
}  // namespace ResourceName

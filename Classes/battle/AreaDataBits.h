#pragma once

#include <cstdint>

// The data byte of an outline in the map files. The game, its tests and the resource tool share
// these values, so a picture, its outlines and the hit test always mean the same part.
//
// Zombie frames: flesh (head or body) carries the flesh bit, the body the body bit as well; a
// weapon or a shield carries neither and some other bit.
constexpr uint8_t AREA_FLESH_BIT = 0x04;
constexpr uint8_t AREA_BODY_BIT = 0x02;
constexpr uint8_t AREA_DATA_HEAD = AREA_FLESH_BIT;
constexpr uint8_t AREA_DATA_BODY = AREA_FLESH_BIT | AREA_BODY_BIT;
constexpr uint8_t AREA_DATA_WEAPON = 0x01;

// Scenery outlines: the data byte is the number of the vertex on the ground below the outline,
// which gives it its depth, or this value for the far background.
constexpr uint8_t AREA_DATA_FAR = 255;

#pragma once

#include <string>

class Flash;

// The checks a parsed document must pass before it is played. Playback divides by the frame
// rate, frame counts and keyframe durations, follows symbol indexes and drawable numbers without
// testing them, builds nested timelines recursively and reads the position of every keyframe it
// shows or tweens towards; a document that breaks one of these is refused instead. Unsorted or
// overlapping keyframes are accepted.
class FlashValidator {
public:
    // The first fault found, empty for a sound document.
    static std::string findFault(const Flash& flash);
};

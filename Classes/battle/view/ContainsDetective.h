#pragma once

#include "engine/base/Types.h"

// Something that can tell whether a screen point lies on it.
class ContainsDetective {
public:
    virtual ~ContainsDetective() = default;
    virtual bool contains(const engine::Vec2&) { return false; }
};

#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

// Reference-counted base object with identity semantics.
class Object : public engine::Ref {
public:
    Object() = default;

    // The object's address as an integer.
    virtual std::intptr_t hashCode() const { return reinterpret_cast<std::intptr_t>(this); }
    // Identity: true only for the same object, whatever the fields hold.
    virtual bool equals(const Object& other) const { return this == &other; }
    virtual std::string toString() const { return "Object"; }
};

inline bool operator==(const Object& a, const Object& b) {
    return a.equals(b);
}

/*
 * Plain value types for 2D geometry and colour, passed around by copy and holding no resources.
 * Rect is built from a Vec2 origin and a Size, and its tests and overlap are computed from the
 * edge getters, so they share one idea of where the edges lie. Float comparisons are exact
 * throughout, without a tolerance. The named colours are defined at the end, once their type is
 * complete.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so callers must rule out zero themselves.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact float comparison: two results that differ only by rounding count as different.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    Size operator*(float s) const { return {width * s, height * s}; }
};

// An origin at the minimum corner plus an extent. The edge getters add the size to the origin, so
// the tests below expect width and height not to be negative; with a width of -5 the maximum lies
// left of the minimum and no point is contained.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMinY() const { return origin.y; }
    float getMaxX() const { return origin.x + size.width; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMidY() const { return origin.y + size.height * 0.5f; }

    // Edges are inside: a point on the border is contained.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True unless one rectangle lies wholly beyond an edge of the other. The comparisons are
    // strict, so touching counts: (0, 0, 10, 10) and (10, 0, 5, 5) share the edge x = 10 and
    // intersect, although their intersection() has zero size.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The overlap of two rectangles; an empty rectangle (zero size) when they do not overlap.
    Rect intersection(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }
};

// The overlap runs from the larger of the two minimum edges to the smaller of the two maximum
// edges. For (0, 0, 10, 10) and (6, 4, 10, 10) that is x 6 to 10 and y 4 to 10, giving (6, 4, 4,
// 6).
inline Rect Rect::intersection(const Rect& r) const {
    float x0 = std::fmax(getMinX(), r.getMinX());
    float y0 = std::fmax(getMinY(), r.getMinY());
    float x1 = std::fmin(getMaxX(), r.getMaxX());
    float y1 = std::fmin(getMaxY(), r.getMaxY());
    // Without this, separate rectangles would give a negative size. The origin is still the larger
    // minimum corner, not zero: (0, 0, 10, 10) and (20, 0, 5, 5) give (20, 0, 0, 0), so test the
    // size for emptiness.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.f, 0.f);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, because a class cannot hold a constexpr object of its own type while it
    // is still incomplete.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Widens an opaque colour by adding the alpha; the colour channels are copied as they are, not
    // multiplied by it.
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
};

// Starts as opaque black, unlike the byte colours, which start as white.
struct Color4F {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

// Being inline, these can sit in a header included by many sources and still be one object each.
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

}  // namespace engine

/*
 * Describes a rectangle by one corner and a signed size, and answers containment and overlap
 * queries. XMin, XMax and their y counterparts sort the edges whatever the signs, and the queries
 * go through them, so a flipped rectangle behaves like its upright twin. Position and Size return
 * the stored values unsorted.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: x, y is the minimum corner; width and height may be negative.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h)
        : x(xValue), y(yValue), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Swapped arguments give a negative size, not an error: xMin 5 and xMax 2 store x = 5 and
    // width = -3, and XMin() still returns 2.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included on the minimum side, excluded on the maximum side.
    constexpr bool Contains(Vector2 p) const {
        // Half-open edges let tiled rectangles share a border with no point in two of them; a
        // rectangle of zero width or height contains nothing.
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Rectangles that only touch do not overlap, but a zero-size one strictly inside another
        // does.
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    // Compares stored fields, so a flipped rectangle differs from an upright one covering the same
    // area.
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine

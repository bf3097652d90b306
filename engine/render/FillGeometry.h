#pragma once

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

#include <array>
#include <cstddef>

namespace engine::render {

// A list of at most N values kept in place: geometry made every frame
// takes no allocation.
template <class T, std::size_t N>
class FixedList {
public:
    void push_back(const T& value) {
        if (size_ < N) items_[size_++] = value;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T* data() const { return items_.data(); }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    const T& front() const { return items_[0]; }
    const T& back() const { return items_[size_ - 1]; }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

// Triangles that show the part of a rectangle swept by a clockwise (or
// anticlockwise) hand from the top centre through amount x 360 degrees.
// uv is the rectangle's region of the texture in 0..1 units. The sweep is
// the centre and at most six points of the edge (its start, four corners,
// its end): five triangles at most.
struct FillGeometry {
    FixedList<Vertex, 7> vertices;
    FixedList<int, 15> indices;
};
FillGeometry RadialFill(const RectF& dest, const RectF& uv, float amount, bool clockwise, Color color);

}  // namespace engine::render

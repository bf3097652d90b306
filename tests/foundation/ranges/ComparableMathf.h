#pragma once

namespace game::ComparableMathf {

// The larger of two values; a tie returns the first.
template <class T>
T Max(const T& c1, const T& c2) {
    return c1 < c2 ? c2 : c1;
}

// The smaller of two values; a tie returns the first.
template <class T>
T Min(const T& c1, const T& c2) {
    return c1 <= c2 ? c1 : c2;
}

}  // namespace game::ComparableMathf

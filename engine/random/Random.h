#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The game's source of chance. Integer ranges exclude their maximum; real
// ranges include both ends.
class IRandom {
public:
    virtual ~IRandom() = default;

    // An integer from minInclusive up to, not including, maxExclusive; min
    // itself when the range holds no integer (max <= min).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A real between min and max, both ends included.
    virtual float Range(float min, float max) = 0;
    // A real between 0 and 1, both ends included.
    virtual float Value() = 0;
    // A fresh identifier of 32 lower-case hexadecimal digits.
    virtual std::string NewGuid() = 0;

    // One item of a list, each equally likely. An empty list is a
    // programming error and throws std::out_of_range.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        if (items.empty()) throw std::out_of_range("random pick from an empty list");
        const int index = Range(0, static_cast<int>(items.size()));
        return items.at(static_cast<std::size_t>(index));
    }
};

}  // namespace engine

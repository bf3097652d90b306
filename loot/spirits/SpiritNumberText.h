#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace game {

// A spirit's figure as its log lines and analytics write it: a whole number
// without a point, else the fewest digits that read back as the same float.
inline std::string SpiritNumberText(float value) {
    char buffer[32];
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace game

#pragma once

#include <functional>

namespace game {

// The combining functions handed to the folds of god skill bonuses: Sum
// where bonuses add up (start 0), Multiply where they multiply (start 1).
class SumFunctions {
public:
    using Function = std::function<float(float, float)>;

    // (a, b) -> a + b
    static const Function& Sum() {
        static const Function sum = [](float a, float b) { return a + b; };
        return sum;
    }
    // (a, b) -> a * b
    static const Function& Multiply() {
        static const Function multiply = [](float a, float b) { return a * b; };
        return multiply;
    }
};

}  // namespace game

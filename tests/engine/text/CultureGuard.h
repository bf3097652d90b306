#pragma once

#include "engine/text/Culture.h"

namespace engine::text {

// Puts back the current culture a test found when it started.
class CultureGuard {
public:
    CultureGuard() : saved_(Culture::Current()) {}
    ~CultureGuard() { Culture::SetCurrent(saved_); }
    CultureGuard(const CultureGuard&) = delete;
    CultureGuard& operator=(const CultureGuard&) = delete;

private:
    Culture saved_;
};

}  // namespace engine::text

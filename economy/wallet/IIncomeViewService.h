#pragma once

#include "engine/core/Vec2.h"

#include <cstdint>
#include <string>

namespace game {

// The kind of a floating income text, which picks its look.
enum class EIncomeViewKind : std::int32_t {
    Gold = 0,
    Crystal = 1,
};

// One floating income text: what it says, where it appears (a screen point)
// and its kind. It rises in the main spawn mode.
struct IncomeViewRequest {
    std::string text;
    engine::Vec2 position{};
    EIncomeViewKind kind = EIncomeViewKind::Gold;
};

// Shows floating income texts over the field; the field's income views
// implement it.
class IIncomeViewService {
public:
    virtual ~IIncomeViewService() = default;
    // Shows one floating text.
    virtual void SpawnIncomeView(const IncomeViewRequest& request) = 0;
};

}  // namespace game

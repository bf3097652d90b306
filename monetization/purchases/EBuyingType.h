#pragma once

#include <cstdint>

namespace game {

// How a pack was paid for.
enum class EBuyingType : std::int32_t { Crystal = 0, Money = 1 };

}  // namespace game

#pragma once

#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// The player's two currencies, the content of the file "Wallet data".
struct WalletData {
    engine::LargeNumber gold;
    std::int32_t crystal = 0;
};

POPPET_RECORD(WalletData, gold, crystal)

}  // namespace game

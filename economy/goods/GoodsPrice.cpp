/*
 * Tests a summed price against what the player holds, spending nothing. CanBePaid first refuses a
 * price marked unpayable or holding a negative amount, then asks the wallet, the skulls, the gods
 * and the goods root in turn, and stops at the first refusal. A service is looked up only when the
 * price has something for it, so a missing one blocks just the prices that need it, and an empty
 * price can be paid.
 */
#include "economy/goods/GoodsPrice.h"

#include "economy/goods/LinkedService.h"
#include "economy/links/IGoodsRoot.h"
#include "economy/links/IMetaGameService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"

#include <limits>
#include <sstream>

namespace game {
namespace {

// The sums are 64-bit but the services take 32-bit amounts, so a larger sum is refused before the
// cast could change it.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

bool IsNegative(const GoodsPrice& price) {
    if (price.gold.IsNegative() || price.crystals < 0 || price.skulls < 0) return true;
    for (const auto& [god, points] : price.skillPoints) {
        if (points < 0) return true;
    }
    for (const auto& [level, count] : price.units) {
        if (count < 0) return true;
    }
    return false;
}

// Levels are written from 1 though stored from 0 (level 0 reads "level 1"), while gods keep their
// stored index.
std::string Describe(const GoodsPrice& price) {
    std::ostringstream text;
    text << "gold " << price.gold.ToString() << ", crystals " << price.crystals << ", skulls " << price.skulls;
    for (const auto& [god, points] : price.skillPoints) text << ", " << points << " skill points of god " << god;
    for (const auto& [level, count] : price.units) text << ", " << count << " dolls of level " << level + 1;
    return text.str();
}

}  // namespace

bool GoodsPrice::CanBePaid(const GameResourceLinks& links) const {
    if (unpayable) return false;
    if (IsNegative(*this)) {
        engine::log::Error("A price cannot ask for less than nothing: " + Describe(*this));
        return false;
    }
    if (!gold.IsZero() || crystals != 0) {
        const WalletService* wallet = LinkedService(links.walletService, "WalletService");
        if (wallet == nullptr) return false;
        if (!gold.IsZero() && !wallet->HasGoldAmount(gold)) return false;
        // Crystals of 2147483648 fail here without reaching the wallet. The lower bound needs no
        // test because negatives were refused above.
        if (crystals > kInt32Max || !wallet->HasCrystalAmount(static_cast<std::int32_t>(crystals))) return false;
    }
    if (skulls != 0) {
        const SkullsService* skullsService = LinkedService(links.skullsService, "SkullsService");
        if (skullsService == nullptr) return false;
        if (skulls > kInt32Max || !skullsService->HasSkulls(static_cast<std::int32_t>(skulls))) return false;
    }
    if (!skillPoints.empty()) {
        const IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService");
        if (gods == nullptr) return false;
        for (const auto& [god, points] : skillPoints) {
            // Points are already summed for each god, so one god's surplus cannot cover another's
            // shortage.
            if (points > kInt32Max || !gods->CanSubtractSkillPoints(static_cast<int>(points), god)) return false;
        }
    }
    if (!units.empty()) {
        const IGoodsRoot* root = LinkedService(links.rootController, "RootController");
        if (root == nullptr) return false;
        for (const auto& [level, count] : units) {
            if (root->IdleUnitCount(level) < count) return false;
        }
    }
    return true;
}

}  // namespace game

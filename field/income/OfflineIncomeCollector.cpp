/*
 * Pays a stored reward into the wallet when shown and reports itself closed in the same call;
 * UpdateStatus has to set the reward beforehand.
 */
#include "field/income/OfflineIncomeCollector.h"

#include "engine/log/Log.h"

namespace game {

OfflineIncomeCollector::OfflineIncomeCollector(std::string name) : Object(std::move(name)) {}

void OfflineIncomeCollector::Construct(WalletService& wallet) { wallet_ = wallet.GetHandle<WalletService>(); }

void OfflineIncomeCollector::UpdateStatus(const engine::LargeNumber& reward, int) { pending_ = reward; }

void OfflineIncomeCollector::EnqueueShow() {
    // The reward is taken and cleared before paying, so a second show without a new UpdateStatus
    // pays nothing. The closed event follows either way.
    const engine::LargeNumber reward = pending_;
    pending_ = engine::LargeNumber();
    WalletService* wallet = wallet_.Get();
    if (wallet != nullptr && !reward.IsZero() && wallet->TryAddGold(reward)) {
        paid_ += reward;
        engine::log::Info("[OfflineIncome] The income of the time away is paid: " + reward.ToNaturalString());
    }
    closed_.Invoke();
}

}  // namespace game

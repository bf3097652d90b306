#pragma once

#include "economy/pause/IPauseIncomeWindow.h"
#include "economy/wallet/WalletService.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Event.h"
#include "field/services/IOfflineIncomeWindow.h"

namespace game {

// Takes the offline income straight into the wallet, in the place of the
// offline-income window until that window is built: the root's offer at
// load and the pause handler's offer on resume both end here. Showing it
// pays the reward last set and closes at once.
class OfflineIncomeCollector final : public engine::Object, public IOfflineIncomeWindow, public IPauseIncomeWindow {
public:
    explicit OfflineIncomeCollector(std::string name = "OfflineIncome");

    POPPET_INJECTABLE()
    // Takes the wallet that the reward is paid into.
    void Construct(WalletService& wallet);

    // Counts the root's offers.
    void Initialize() override { ++initializeCount_; }
    // Keeps the reward the next EnqueueShow pays.
    void UpdateStatus(const engine::LargeNumber& reward, int level) override;
    // Pays the kept reward into the wallet and raises Closed.
    void EnqueueShow() override;
    // Raised when a reward was paid (the window closed).
    engine::Event<>& Closed() override { return closed_; }
    // Never on screen: it closes as it opens.
    bool IsOpen() const override { return false; }

    // How often the root offered.
    int InitializeCount() const { return initializeCount_; }
    // The gold paid so far.
    const engine::LargeNumber& Paid() const { return paid_; }

private:
    engine::Handle<WalletService> wallet_;
    engine::LargeNumber pending_;
    engine::LargeNumber paid_;
    int initializeCount_ = 0;
    engine::Event<> closed_;
};

}  // namespace game

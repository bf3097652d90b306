#pragma once

#include "data/remote/IRemoteValues.h"
#include "economy/wallet/IIncomeViewService.h"
#include "economy/wallet/WalletData.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/di/Container.h"
#include "engine/signal/Event.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class SaveDataService;

// Holds the player's gold and crystals and is the only place where they
// change. Every change raises OnUpdated, then OnSaveData (the file "Wallet
// data" is rewritten at once), then, for gold, GoldChanged. A first start
// without a file begins with the remote "start_crystals_amount" crystals and
// writes nothing until the first change. A payment and every change of
// the crystals (bought in the store) ask the save service to flush the files
// to disk at once; gold gains are left to its steady pace.
//
// Amounts below zero are refused, and so is a grant the balance cannot hold
// (crystals past the 32-bit range, gold that would stop at the largest large
// number); a refused or unpaid operation changes nothing and raises nothing.
class WalletService : public engine::Object, public ISavedData<WalletData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Wallet data";

    WalletService();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the floating texts (none: no texts are shown), the save service
    // that loads the wallet and writes its file (none: the owner calls Load
    // and writes the file itself), and the remote tunables (none: the
    // game's remote configuration).
    void Construct(IIncomeViewService* incomeViewService, SaveDataService* saveDataService,
                   const IRemoteValues* remoteValues);

    // Reads the file, or starts a new wallet with the starting crystals.
    void Load() override;

    // The save file's base name, and below it the record written to that file.
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const WalletData& GetData() const override { return data_; }

    // Adds gold, with a floating text at the screen point when one is given
    // (the amount in the large-number text with its decimals, "0.3", "1.5K").
    bool TryAddGold(const engine::LargeNumber& amount, std::optional<engine::Vec2> position = std::nullopt);
    // Takes gold when there is enough.
    bool TrySubtractGold(const engine::LargeNumber& amount);
    // True when the gold covers the amount.
    bool HasGoldAmount(const engine::LargeNumber& amount) const;
    // Adds crystals, with a floating text at the screen point when one is given.
    bool TryAddCrystal(std::int32_t amount, std::optional<engine::Vec2> position = std::nullopt);
    // Takes crystals when there are enough.
    bool TrySubtractCrystal(std::int32_t amount);
    // True when the crystals cover the amount.
    bool HasCrystalAmount(std::int32_t amount) const;

    // The gold owned.
    const engine::LargeNumber& Gold() const { return data_.gold; }
    // The crystals owned.
    std::int32_t Crystal() const { return data_.crystal; }

    // The wallet changed or was loaded.
    engine::Event<const WalletData&> OnUpdated;
    // Gold changed.
    engine::Event<> GoldChanged;

private:
    void WalletUpdate();
    // A payment or a purchase: what it changed must survive a power cut.
    void KeepOnDisk();

    IIncomeViewService* incomeViews_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    SaveDataService* save_ = nullptr;
    WalletData data_;
    // The floating text of a gold gain, written in place from one gain to
    // the next.
    IncomeViewRequest goldView_;
};

}  // namespace game

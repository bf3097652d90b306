/*
 * Keeps a large-number gold balance and a 32-bit crystal balance, and changes them only after an
 * operation has passed its checks. Load fills both from the save file, or starts with the remote
 * crystal amount, and reports through OnUpdated without asking for a save. A successful grant
 * spawns its optional text and then goes through WalletUpdate, which informs listeners before the
 * save. Payments and crystal grants follow this with KeepOnDisk, so the flush is requested after
 * the new data was handed over.
 */
#include "economy/wallet/WalletService.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace game {
namespace {

// Turns down a NaN or infinite coefficient, which a sign test alone would not catch.
bool IsFinite(const engine::LargeNumber& amount) { return std::isfinite(amount.Coefficient()); }

std::string Describe(const engine::LargeNumber& amount) {
    std::ostringstream text;
    text << amount;
    return text.str();
}

}  // namespace

WalletService::WalletService() : engine::Object("WalletService") {
    // Every gain rises as a text: its room is taken once.
    goldView_.text.reserve(64);
}

void WalletService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void WalletService::Construct(IIncomeViewService* incomeViewService, SaveDataService* saveDataService,
                              const IRemoteValues* remoteValues) {
    incomeViews_ = incomeViewService;
    remote_ = remoteValues;
    save_ = saveDataService;
    if (saveDataService != nullptr) saveDataService->AddComponent(ELoadStep::WalletService, *this);
}

void WalletService::Load() {
    std::optional<WalletData> stored;
    if (SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored)) {
        data_ = *stored;
        // Gold and crystals are checked separately, so a bad gold value does not cost the player
        // the crystals.
        if (data_.gold.IsNegative() || !IsFinite(data_.gold)) {
            engine::json::ReportRepair(engine::log::Level::Error, "The saved gold " + Describe(data_.gold) +
                                                                      " (field gold) is not a balance; the wallet "
                                                                      "holds no gold");
            data_.gold = engine::LargeNumber();
        }
        if (data_.crystal < 0) {
            engine::json::ReportRepair(engine::log::Level::Error,
                                       engine::text::Format("The saved crystals {0} (field crystal) are not a "
                                                            "balance; the wallet holds none",
                                                            data_.crystal));
            data_.crystal = 0;
        }
    } else {
        data_ = WalletData{};
        const std::int64_t start =
            RemoteLongOr(remote_, RemoteConfigConst::Key::StartWalletCrystalAmount);
        // Clamped while still 64-bit, because the narrowing cast would change a larger value:
        // 3,000,000,000 starts the wallet at 2,147,483,647, and a negative setting starts it at 0.
        data_.crystal = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(start, 0, std::numeric_limits<std::int32_t>::max()));
    }
    OnUpdated.Invoke(data_);
}

void WalletService::WalletUpdate() {
    OnUpdated.Invoke(data_);
    OnSaveData.Invoke(*this);
}

void WalletService::KeepOnDisk() {
    if (save_ != nullptr) save_->FlushToDiskSoon();
}

bool WalletService::TryAddGold(const engine::LargeNumber& amount, std::optional<engine::Vec2> position) {
    if (amount.IsNegative()) {
        engine::log::Error("amount is less then \"0\"!");
        return false;
    }
    if (!IsFinite(amount)) {
        engine::log::Error("The gold amount " + Describe(amount) + " is not a number");
        return false;
    }
    const engine::LargeNumber sum = data_.gold + amount;
    // A sum that reaches the maximum is refused while data_ is still untouched. Zero is exempt, so
    // adding nothing succeeds even on a full balance.
    if (!amount.IsZero() && sum >= engine::LargeNumber::Max()) {
        engine::log::Error("The wallet cannot hold " + Describe(amount) + " more gold");
        return false;
    }
    data_.gold = sum;
    if (position && incomeViews_ != nullptr) {
        // The general form, not the counter's natural one: a tap worth 0.3
        // gold rises as "0.3", not as a rounded "0".
        goldView_.text.assign("<b>");
        amount.AppendString(goldView_.text, "yellow");
        goldView_.text.append("</b>");
        goldView_.position = *position;
        goldView_.kind = EIncomeViewKind::Gold;
        incomeViews_->SpawnIncomeView(goldView_);
    }
    WalletUpdate();
    GoldChanged.Invoke();
    return true;
}

bool WalletService::TrySubtractGold(const engine::LargeNumber& amount) {
    // Refuses without logging, unlike TryAddGold.
    if (amount.IsNegative() || !IsFinite(amount) || amount > data_.gold) return false;
    data_.gold -= amount;
    // A remainder below zero becomes zero, which keeps the non-negative balance that Load also
    // enforces.
    if (data_.gold.IsNegative()) data_.gold = engine::LargeNumber();
    WalletUpdate();
    KeepOnDisk();
    GoldChanged.Invoke();
    return true;
}

// Compares only, without the sign check of TrySubtractGold, so a true answer promises a payment
// only for an amount of zero or more.
bool WalletService::HasGoldAmount(const engine::LargeNumber& amount) const { return amount <= data_.gold; }

bool WalletService::TryAddCrystal(std::int32_t amount, std::optional<engine::Vec2> position) {
    if (amount < 0) return false;
    // Subtracting from the maximum avoids overflowing the sum itself, and relies on the crystals
    // not being negative. With 2,147,483,640 held the room is 7, so a grant of 8 is refused.
    if (amount > std::numeric_limits<std::int32_t>::max() - data_.crystal) {
        engine::log::Error(engine::text::Format("The wallet cannot hold {0} more crystals over {1}", amount,
                                                data_.crystal));
        return false;
    }
    data_.crystal += amount;
    if (position && incomeViews_ != nullptr) {
        incomeViews_->SpawnIncomeView(
            {engine::text::Format("<b>{0}</b>", amount), *position, EIncomeViewKind::Crystal});
    }
    WalletUpdate();
    KeepOnDisk();
    return true;
}

bool WalletService::TrySubtractCrystal(std::int32_t amount) {
    // Both bounds are tested before the subtraction, so the result stays between 0 and the old
    // balance. An amount of 0 succeeds and still raises the events.
    if (amount < 0 || amount > data_.crystal) return false;
    data_.crystal -= amount;
    WalletUpdate();
    KeepOnDisk();
    return true;
}

bool WalletService::HasCrystalAmount(std::int32_t amount) const { return data_.crystal >= amount; }

}  // namespace game

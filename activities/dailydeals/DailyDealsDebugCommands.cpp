/*
 * Registers console commands that drive the daily deals through the shop panel. Each command looks
 * the panel up again when it runs and does nothing if there is none, so the commands may outlive a
 * panel. Buying and refreshing go through the panel's own methods, while the reset goes straight
 * to the service behind it. Outcomes are written to the log, since the commands return nothing.
 */
#include "activities/dailydeals/DailyDealsDebugCommands.h"

#include "activities/dailydeals/DailyDealsShop.h"
#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "shell/debug/DebugCommandRegistry.h"

namespace game {
namespace {

// The switch has no default, so a value outside the listed results falls through to the empty
// text.
const char* PurchaseName(EDealPurchase result) {
    switch (result) {
        case EDealPurchase::Bought: return "bought";
        case EDealPurchase::NotAvailable: return "not available";
        case EDealPurchase::CannotReceive: return "cannot be received now";
        case EDealPurchase::NotEnough: return "not enough to pay";
        case EDealPurchase::Refunded: return "refunded";
    }
    return "";
}

}  // namespace

std::vector<std::string> RegisterDailyDealsDebugCommands(DebugCommandRegistry& registry,
                                                         std::function<DailyDealsShop*()> shop) {
    // Holds its own copy of the finder, and each command copies this lambda in turn, so nothing
    // refers to the caller's variables later. An empty finder counts as no panel.
    auto find = [shop]() -> DailyDealsShop* { return shop ? shop() : nullptr; };
    registry.AddCommand<>("dailyDeals.reset", "Resets daily deals", std::function<void()>([find] {
                              DailyDealsShop* panel = find();
                              if (DailyDealsService* service = panel != nullptr ? panel->Service() : nullptr) {
                                  // ResetDeals neither charges crystals nor uses up a refresh by
                                  // ad.
                                  service->ResetDeals();
                              }
                          }));
    registry.AddCommand<int>("dailyDeals.buy", "Buy the daily deal of cell x (0-5) as its price button does.",
                             std::function<void(int)>([find](int slot) {
                                 DailyDealsShop* panel = find();
                                 if (panel == nullptr) return;
                                 // Read before Buy runs, so it tells how the cell was priced when
                                 // the command was given, whatever the purchase changes.
                                 const bool ad = panel->CellOf(slot).priceType == EDailyDealPriceType::RewardedVideo;
                                 const EDealPurchase result = panel->Buy(slot);
                                 // For an ad cell the result NotAvailable is left out of the log;
                                 // every other outcome is written, as are all outcomes of cells
                                 // paid in crystals or gold.
                                 if (!ad || result != EDealPurchase::NotAvailable) {
                                     engine::log::Info("[DailyDeals] Cell " + std::to_string(slot) + ": " +
                                                       PurchaseName(result));
                                 }
                             }));
    registry.AddCommand<std::string>(
        "dailyDeals.refresh", "Refresh the daily deals for crystals (crystal) or for an ad (ad).",
        std::function<void(std::string)>([find](std::string how) {
            DailyDealsShop* panel = find();
            if (panel == nullptr) return;
            // The word must match exactly, in lower case. Anything else changes no deal and is
            // logged as an error.
            if (how == "crystal") {
                std::string line = "[DailyDeals] Crystal refresh: ";
                line += PurchaseName(panel->CrystalRefresh());
                engine::log::Info(line);
            } else if (how == "ad") {
                // Unlike the crystal refresh, this branch logs no outcome.
                panel->AdRefresh();
            } else {
                engine::log::Error("\"" + how + "\" is not crystal or ad");
            }
        }));
    registry.AddCommand<>("dailyDeals.show", "Show the daily deals.", std::function<void()>([find] {
                              DailyDealsShop* panel = find();
                              if (panel == nullptr) return;
                              std::string text = "[DailyDeals] ";
                              text += panel->CountdownText();
                              for (int slot = 0; slot < DailyDealsShop::DEAL_ITEMS_COUNT; ++slot) {
                                  text += '\n';
                                  text += std::to_string(slot);
                                  const DailyDealData* deal = panel->Deal(slot);
                                  // A slot stays without a deal when no deal could be drawn for it
                                  // or the drawn one had no good to give.
                                  if (deal == nullptr) {
                                      text += ": empty";
                                      continue;
                                  }
                                  text += ": ";
                                  text += deal->dealId;
                                  text += ' ';
                                  // Purchases made, then purchases allowed: a slot bought once out
                                  // of three reads 1/3.
                                  text += std::to_string(deal->dealsCount);
                                  text += '/';
                                  text += std::to_string(deal->maxDealsCount);
                                  text += ' ';
                                  text += EnumUtils<EDailyDealPriceType>::NameOf(deal->dealPriceType);
                                  text += ' ';
                                  // An ad deal takes the crystal branch too and shows the 0 that
                                  // SetSlotDeal stores for it.
                                  text += deal->dealPriceType == EDailyDealPriceType::Gold
                                              ? deal->goldPrice.ToNaturalString()
                                              : std::to_string(deal->crystalPrice);
                              }
                              engine::log::Info(text);
                          }));
    // Must list exactly the names registered above; a command added there needs its name here as
    // well.
    return {"dailyDeals.reset", "dailyDeals.buy", "dailyDeals.refresh", "dailyDeals.show"};
}

}  // namespace game

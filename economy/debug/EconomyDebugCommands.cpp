/*
 * Turns typed console commands into calls on the economy services. Registration wraps each handler
 * so that the parameter count and the service are checked before it runs. The handler then reads
 * its parameters with the helpers below, which give nothing for unusable text, and warns and stops
 * before it changes anything. The service pointers are stored in the registered handlers, so the
 * services must live as long as the commands can be called.
 */
#include "economy/debug/EconomyDebugCommands.h"

#include "data/tables/enums/EBoosterType.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/level/PlayerLevelService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "foundation/collections/EnumUtils.h"

#include <cmath>
#include <limits>
#include <cstdint>
#include <optional>
#include <string>

namespace game {
namespace {

using Parameters = std::vector<std::string>;

// The invariant culture makes the same typed text read alike whatever the language of the device.
std::optional<std::int32_t> ReadInt(const std::string& text) {
    return engine::text::ParseInt32(text, engine::text::Culture::Invariant(), engine::text::NumberStyles::Integer);
}

std::optional<double> ReadReal(const std::string& text) {
    const std::optional<double> value =
        engine::text::ParseDouble(text, engine::text::Culture::Invariant(), engine::text::NumberStyles::Float);
    // Infinity and NaN count as unreadable, so the handlers need no test of their own for them.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// A real that a float holds (a booster's value and time are floats).
std::optional<double> ReadSingle(const std::string& text) {
    const std::optional<double> value = ReadReal(text);
    // The range is tested while the number is still a double, because converting one beyond a
    // float's range is undefined. For example 1e39 is refused, as the largest float is about
    // 3.4e38; the booster service applies its own, tighter limits later.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return value;
}

std::optional<EBoosterType> ReadBoosterType(const std::string& text) {
    EBoosterType type = EBoosterType::None;
    if (!EnumUtils<EBoosterType>::TryParseEnum(text, type)) return std::nullopt;
    return type;
}

// The count must match exactly. The handlers index their parameters without a check and rely on
// this.
bool HasCount(const std::string& name, const Parameters& parameters, std::size_t count) {
    if (parameters.size() == count) return true;
    engine::log::Warning(engine::text::Format("The command \"{0}\" takes {1} parameters, not {2}", name,
                                              static_cast<int>(count), static_cast<int>(parameters.size())));
    return false;
}

void WarnUnreadable(const std::string& name, const std::string& parameter) {
    engine::log::Warning("The command \"" + name + "\" cannot read its parameter \"" + parameter + "\"");
}

template <class T>
bool Has(const std::string& name, T* service) {
    if (service != nullptr) return true;
    engine::log::Warning("The command \"" + name + "\" has no service to act on");
    return false;
}

// Registers a command whose handler runs only with the right number of
// parameters and a service to act on.
template <class T, class F>
void AddCommand(IDebugCommandRegistry& registry, const std::string& name, const std::string& help,
                std::size_t parameterCount, T* service, F handler) {
    // Everything is captured by value because the handler outlives this call. A service that is
    // null now stays null for this command, which is still registered and warns when used.
    registry.Add(name, help, [name, parameterCount, service, handler](const Parameters& parameters) {
        // The count is tested first, and a wrong one ends the call, so at most one of the two
        // warnings appears.
        if (!HasCount(name, parameters, parameterCount) || !Has(name, service)) return;
        handler(*service, parameters);
    });
}

}  // namespace

void RegisterEconomyDebugCommands(IDebugCommandRegistry& registry, const EconomyDebugTargets& targets) {
    AddCommand(registry, "crystal.add", "Add x crystals to wallet", 1, targets.walletService,
               [](WalletService& wallet, const Parameters& p) {
                   const std::optional<std::int32_t> amount = ReadInt(p[0]);
                   if (!amount) return WarnUnreadable("crystal.add", p[0]);
                   wallet.TryAddCrystal(*amount);
               });
    AddCommand(registry, "crystal.set", "Set the crystal amount.", 1, targets.walletService,
               [](WalletService& wallet, const Parameters& p) {
                   const std::optional<std::int32_t> amount = ReadInt(p[0]);
                   // A negative amount is turned away before the balance is touched, with the same
                   // warning as unreadable text.
                   if (!amount || *amount < 0) return WarnUnreadable("crystal.set", p[0]);
                   // The amount is set in two steps, by taking out the whole balance and then
                   // adding the new one: from 50 to 20, the wallet loses 50 and gains 20.
                   wallet.TrySubtractCrystal(wallet.Crystal());
                   wallet.TryAddCrystal(*amount);
               });
    AddCommand(registry, "gold.add", "Add x gold to wallet", 1, targets.walletService,
               [](WalletService& wallet, const Parameters& p) {
                   // Read as a real, so fractions and amounts beyond the 32-bit range can be
                   // typed, unlike for crystals.
                   const std::optional<double> amount = ReadReal(p[0]);
                   if (!amount) return WarnUnreadable("gold.add", p[0]);
                   wallet.TryAddGold(engine::LargeNumber(*amount, 0));
               });
    AddCommand(registry, "booster.add", "Add x type booster with y value and z time", 3, targets.boosterService,
               [](BoosterService& boosters, const Parameters& p) {
                   const std::optional<EBoosterType> type = ReadBoosterType(p[0]);
                   if (!type) return WarnUnreadable("booster.add", p[0]);
                   const std::optional<double> value = ReadSingle(p[1]);
                   if (!value) return WarnUnreadable("booster.add", p[1]);
                   const std::optional<double> time = ReadSingle(p[2]);
                   if (!time) return WarnUnreadable("booster.add", p[2]);
                   // The command takes the value before the time, but the request takes the time
                   // first, so the two swap places here. Typing 2 and then 60 asks for strength 2
                   // over 60 seconds, and a time of -1 asks for a permanent booster.
                   const BoosterInitParams request(*type, static_cast<float>(*time), static_cast<float>(*value));
                   // AddBooster would refuse the same request, but it would also trigger a save
                   // and return an empty id, which the message below would then report as created.
                   if (!boosters.CanAddBooster(request)) return;
                   const std::string id = boosters.AddBooster(request);
                   engine::log::Info(engine::text::Format("{0} booster created with id {1}",
                                                          std::string(EnumUtils<EBoosterType>::NameOf(*type)), id));
               });
    // Without force the booster ends but stays in the service's list, so its id remains taken. An
    // id that is not found changes nothing and gives no warning.
    AddCommand(registry, "booster.remove", "Remove booster with x Id", 1, targets.boosterService,
               [](BoosterService& boosters, const Parameters& p) { boosters.RemoveBooster(p[0], false); });
    AddCommand(registry, "level.up", "Call the \"level up\" for player.", 0, targets.playerLevelService,
               [](PlayerLevelService& level, const Parameters&) { level.SetLevel(level.PlayerLevel() + 1); });
    AddCommand(registry, "level.set", "Set level for player.", 1, targets.playerLevelService,
               [](PlayerLevelService& level, const Parameters& p) {
                   const std::optional<std::int32_t> value = ReadInt(p[0]);
                   if (!value) return WarnUnreadable("level.set", p[0]);
                   level.SetLevel(*value);
               });
    AddCommand(registry, "energy.spendAll", "Spend all energy.", 0, targets.playerEnergy,
               [](PlayerEnergy& energy, const Parameters&) { energy.SpendEnergy(energy.MaxEnergyValue()); });
    AddCommand(registry, "skulls.add", "Add x skulls to wallet", 1, targets.skullsService,
               [](SkullsService& skulls, const Parameters& p) {
                   const std::optional<std::int32_t> amount = ReadInt(p[0]);
                   if (!amount) return WarnUnreadable("skulls.add", p[0]);
                   // A negative count is ignored without a warning, while zero is passed on to the
                   // service.
                   if (*amount < 0) return;
                   skulls.AddSkulls(*amount, false);
               });
}

}  // namespace game

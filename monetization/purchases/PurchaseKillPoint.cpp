/*
 * Ends the process on request at a chosen point of a purchase. A reported step is compared with
 * the one armed through the environment, and a match exits on the spot; with nothing armed,
 * reporting a step does nothing.
 */
#include "monetization/purchases/PurchaseKillPoint.h"

#include "engine/io/FileCommit.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace game {
namespace {

constexpr EPurchaseStep kSteps[] = {EPurchaseStep::PendingWritten, EPurchaseStep::StoreAsked,
                                    EPurchaseStep::Paid,           EPurchaseStep::GrantApplied,
                                    EPurchaseStep::LedgerWritten,  EPurchaseStep::StoreFinished};

std::optional<EPurchaseStep> ArmedStep() {
    const char* value = std::getenv("POPPET_KILL_AT");
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    if (!text.starts_with("purchase:")) return std::nullopt;
    for (const EPurchaseStep step : kSteps) {
        // Skips the nine characters of "purchase:", so "purchase:paid" is compared as "paid"; an
        // unknown name arms nothing.
        if (text.substr(9) == PurchaseStepName(step)) return step;
    }
    return std::nullopt;
}

}  // namespace

std::string_view PurchaseStepName(EPurchaseStep step) {
    switch (step) {
        case EPurchaseStep::PendingWritten: return "pending";
        case EPurchaseStep::StoreAsked: return "asked";
        case EPurchaseStep::Paid: return "paid";
        case EPurchaseStep::GrantApplied: return "granted";
        case EPurchaseStep::LedgerWritten: return "ledger";
        case EPurchaseStep::StoreFinished: return "finished";
    }
    return "";
}

void ReachedPurchaseStep(EPurchaseStep step) {
    static const std::optional<EPurchaseStep> armed = ArmedStep();
    // _exit skips destructors, atexit handlers and the flushing of stdio buffers, so data still in
    // memory gets no late chance to reach the disk.
    if (armed && *armed == step) ::_exit(engine::io::kKilledAtCommitExitCode);
}

}  // namespace game

#pragma once

#include <string_view>

namespace game {

// The steps of a store purchase, in order.
enum class EPurchaseStep {
    PendingWritten,  // the pending id is on disk, the store not asked yet
    StoreAsked,      // the store holds the transaction and shows its dialog
    Paid,            // the store handed the paid transaction over
    GrantApplied,    // the grant is applied in memory, nothing written yet
    LedgerWritten,   // the grant's files and "IAP data" with the ledger are on disk
    StoreFinished,   // the store closed the transaction
};

// For tests of the shipped binary: the environment variable POPPET_KILL_AT,
// "purchase:<step>" with step pending, asked, paid, granted, ledger or
// finished, makes the process end itself (_exit with the commit hook's exit
// code, 86) when the first purchase reaches that step. Read once.
void ReachedPurchaseStep(EPurchaseStep step);

// The step's name in POPPET_KILL_AT.
std::string_view PurchaseStepName(EPurchaseStep step);

}  // namespace game

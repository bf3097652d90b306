#pragma once

#include "data/remote/packs/Good.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "economy/goods/IGameResource.h"

namespace game {

// Builds goods from the records written as data. A record whose amounts
// are negative or do not fit the good (negative crystals, skulls or
// seconds, a loot count past the int range, a level below 1) is refused
// with a logged error and gives none, so that it grants nothing.
namespace GoodFactory {

// The good of a record by its kind; none for the permanent packs (kinds 9
// to 12 and 14) and for a kind outside the enumeration, reporting nothing.
GameResource ConvertGoodToResource(const Good& good);
// The permanent pack of a pack record by the kind of its good; none, with
// the information line "Unknown good name of the remote data: \"{0}\"", for
// any other kind.
GameResource CreateResourceByRemoteData(const PaidOfferRemoteData& remoteData);
// The permanent pack of the kind (9 to 12 or 14) built from a record's
// fields, whatever kind the record itself names; none for another kind.
GameResource CreatePack(EGoodName packKind, const Good& good);

}  // namespace GoodFactory
}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/remote/RemoteConfigModel.h"
#include "data/remote/packs/Good.h"

namespace game {

// The built-in defaults of the 90 remote keys: the integer list, the text
// list with the offer-pack JSON documents composed from their records, and
// the documents of RemoteJsonDefaults.
class RemoteConfigDefaults {
public:
    // The 68 integer keys with their defaults, in model order.
    static std::vector<RemoteConfigModel::LongEntry> CreateDefaultLongValueModels();
    // The built-in default of an integer key; nothing for another key.
    static std::optional<std::int64_t> DefaultLongValue(std::string_view key);
    // The built-in default of any key as text; nothing for an unknown key.
    static std::optional<std::string> DefaultText(std::string_view key);
    // A new model of all 90 keys, the override off. An empty document text
    // takes the built-in document of its key.
    static RemoteConfigModel CreateDefaultData(std::string_view defaultOfferConfiguration = {},
                                               std::string_view defaultPolaroidConfiguration = {},
                                               std::string_view defaultRegularOrderConfiguration = {},
                                               std::string_view defaultSpecialOrderConfiguration = {});

    // The JSON text of a crystal pack with these fields and the pack's goods.
    static std::string DefaultValueForIAPOffer(std::string_view offerKeyId, int number, int crystalPrice,
                                               std::string nameLocalizationId, std::string descriptionLocalizationId,
                                               bool isEnabled);
    // The same with only the name, the goods and the switch set.
    static std::string DefaultValueForIAPOffer(std::string_view offerKeyId, std::string nameLocalizationId,
                                               bool isEnabled);
    // The JSON text of a money pack with these texts and the pack's one good.
    static std::string DefaultValueForIAPPaidOffer(std::string_view offerKeyId, std::string nameLocalizationId,
                                                   std::string descriptionLocalizationId, bool isEnabled);

    // The goods of a crystal pack; empty for any other key.
    static std::vector<Good> GoodsListByNumber(std::string_view offerKeyId);
    // The good of a money pack; nothing (logged) for any other key.
    static std::optional<Good> GoodsListById(std::string_view offerKeyId);
};

}  // namespace game

#pragma once

#include <utility>
#include <vector>

#include "engine/json/Record.h"
#include "foundation/collections/HashMap.h"

namespace game {

// One stored item of a ListDictionary.
template <class TKey, class TData>
struct ListDictionaryItem {
    TKey Key{};
    TData Value{};

    ListDictionaryItem() = default;
    ListDictionaryItem(TKey key, TData value) : Key(std::move(key)), Value(std::move(value)) {}
    bool operator==(const ListDictionaryItem&) const = default;

    friend void to_json(engine::json::Json& json, const ListDictionaryItem& item) {
        json = engine::json::Json::object();
        json["Key"] = engine::json::ToJson(item.Key);
        json["Value"] = engine::json::ToJson(item.Value);
    }
    friend void from_json(const engine::json::Json& json, ListDictionaryItem& item) {
        if (!engine::json::detail::ExpectObject(json)) return;
        engine::json::detail::FieldCursor cursor(json);
        engine::json::detail::ReadField(cursor, "Key", item.Key);
        engine::json::detail::ReadField(cursor, "Value", item.Value);
    }
};

// A keyed collection stored as the plain list
// {"ListDictionaryUnits":[{"Key":K,"Value":V}, ...]}. Its owner turns it into
// a dictionary after loading and builds a fresh one from its dictionary
// before saving.
template <class TKey, class TData>
class ListDictionary {
public:
    using Item = ListDictionaryItem<TKey, TData>;

    ListDictionary() = default;
    // One item per entry of the dictionary, in the dictionary's own order.
    // Takes any map whose entries are std::pair or HashMap pairs.
    template <class TMap>
    explicit ListDictionary(const TMap& dictionary) {
        for (const auto& entry : dictionary) {
            if constexpr (requires { entry.first; entry.second; }) {
                ListDictionaryUnits.emplace_back(entry.first, entry.second);
            } else {
                ListDictionaryUnits.emplace_back(entry.key, entry.value);
            }
        }
    }
    // A missing dictionary gives an empty list.
    template <class TMap>
    explicit ListDictionary(const TMap* dictionary) {
        if (dictionary != nullptr) *this = ListDictionary(*dictionary);
    }

    // A new dictionary of the items, added in list order; a repeated key
    // throws ArgumentError, as HashMap::Add does.
    [[nodiscard]] HashMap<TKey, TData> ToDictionary() const {
        HashMap<TKey, TData> dictionary;
        for (const Item& item : ListDictionaryUnits) dictionary.Add(item.Key, item.Value);
        return dictionary;
    }

    std::vector<Item> ListDictionaryUnits;
};

template <class TKey, class TData>
void to_json(engine::json::Json& json, const ListDictionary<TKey, TData>& dictionary) {
    json = engine::json::Json::object();
    json["ListDictionaryUnits"] = engine::json::ToJson(dictionary.ListDictionaryUnits);
}

template <class TKey, class TData>
void from_json(const engine::json::Json& json, ListDictionary<TKey, TData>& dictionary) {
    if (!engine::json::detail::ExpectObject(json)) return;
    engine::json::detail::FieldCursor cursor(json);
    engine::json::detail::ReadField(cursor, "ListDictionaryUnits", dictionary.ListDictionaryUnits);
}

}  // namespace game

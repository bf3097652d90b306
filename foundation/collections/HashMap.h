#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/ReadPath.h"
#include "engine/json/Values.h"
#include "foundation/collections/ArgumentErrors.h"
#include "foundation/collections/SerializationError.h"
#include "foundation/collections/ValueText.h"

namespace game {

// A key that a dictionary does not hold, read where it must be present.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& message) : std::out_of_range(message) {}
};

// The game's dictionary that stored records can hold. Its contents are the
// stored list of key-value pairs, in the order the keys were first added
// (setting a present key keeps its place), stored as
// {"list":[{"key":K,"value":V}, ...]}; an index finds each key's pair. The
// pairs are visited, listed and copied in that same order.
//
// Reading a stored list that holds a key twice, or a pair without a key,
// fails with SerializationError "Key collision: {key}" and leaves the map
// being read unchanged; the record readers of engine/json report that and
// keep the field's previous value.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class HashMap {
public:
    // One stored entry.
    struct KeyValuePair {
        TKey key{};
        TValue value{};

        KeyValuePair() = default;
        KeyValuePair(TKey k, TValue v) : key(std::move(k)), value(std::move(v)) {}
        bool operator==(const KeyValuePair&) const = default;
    };

    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = KeyValuePair;
    using const_iterator = typename std::vector<KeyValuePair>::const_iterator;

    HashMap() = default;
    // A map of the pairs, added in order; a repeated key throws as Add does.
    HashMap(std::initializer_list<KeyValuePair> pairs) {
        for (const KeyValuePair& pair : pairs) Add(pair);
    }

    // The value of a present key; a missing key throws KeyNotFoundError.
    const TValue& At(const TKey& key) const {
        const TValue* found = Find(key);
        if (found == nullptr) throw MissingKey(key);
        return *found;
    }
    TValue& At(const TKey& key) {
        TValue* found = Find(key);
        if (found == nullptr) throw MissingKey(key);
        return *found;
    }

    // Sets the value of a key: a present key keeps its place, a new one goes last.
    void Set(const TKey& key, TValue value) {
        if (TValue* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }

    // The keys and the values, in the map's order.
    [[nodiscard]] std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(list.size());
        for (const KeyValuePair& pair : list) keys.push_back(pair.key);
        return keys;
    }
    [[nodiscard]] std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(list.size());
        for (const KeyValuePair& pair : list) values.push_back(pair.value);
        return values;
    }

    [[nodiscard]] bool ContainsKey(const TKey& key) const { return indexByKey_.contains(key); }
    [[nodiscard]] bool contains(const TKey& key) const { return ContainsKey(key); }

    // Adds a new key at the end. A present key throws ArgumentError and
    // leaves the map unchanged.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key)) {
            throw ArgumentError("An item with the same key has already been added. Key: " + ValueText(key), "key");
        }
        Append(std::move(key), std::move(value));
    }
    void Add(const KeyValuePair& pair) { Add(pair.key, pair.value); }

    // Removes a key; false, changing nothing, when it is absent. Later pairs
    // move up by one place.
    bool Remove(const TKey& key) {
        const auto found = indexByKey_.find(key);
        if (found == indexByKey_.end()) return false;
        const std::size_t position = found->second;
        indexByKey_.erase(found);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
        UpdateIndexes(position);
        return true;
    }
    // Removes the key only when it holds exactly that value.
    bool Remove(const KeyValuePair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.key);
    }

    // Copies the value of a present key into value; otherwise value becomes
    // the type's default and the answer is false.
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* found = Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }

    // The value of a key, or null when it is absent.
    [[nodiscard]] const TValue* Find(const TKey& key) const {
        const auto found = indexByKey_.find(key);
        return found == indexByKey_.end() ? nullptr : &list[found->second].value;
    }
    [[nodiscard]] TValue* Find(const TKey& key) {
        const auto found = indexByKey_.find(key);
        return found == indexByKey_.end() ? nullptr : &list[found->second].value;
    }

    [[nodiscard]] int Count() const { return static_cast<int>(list.size()); }
    [[nodiscard]] bool IsReadOnly() const { return isReadOnly_; }
    // A flag for the owner's use; no operation consults it.
    void SetIsReadOnly(bool readOnly) { isReadOnly_ = readOnly; }

    void Clear() {
        list.clear();
        indexByKey_.clear();
    }

    // True when the key is present with a value equal to the pair's.
    [[nodiscard]] bool Contains(const KeyValuePair& pair) const {
        const TValue* found = Find(pair.key);
        return found != nullptr && *found == pair.value;
    }

    // Copies the pairs into the array from arrayIndex on. A missing array, a
    // negative index or too little room throws, and nothing is copied.
    void CopyTo(std::vector<KeyValuePair>* array, int arrayIndex) const {
        if (array == nullptr) throw ArgumentError("The array cannot be null.", "array");
        if (arrayIndex < 0) {
            throw ArgumentOutOfRangeError("Non-negative number required.", "arrayIndex");
        }
        if (array->size() < static_cast<std::size_t>(arrayIndex) ||
            array->size() - static_cast<std::size_t>(arrayIndex) < list.size()) {
            throw ArgumentError("The destination array has fewer elements than the collection.", "array");
        }
        std::copy(list.begin(), list.end(), array->begin() + arrayIndex);
    }

    // The stored pairs, in order.
    [[nodiscard]] const std::vector<KeyValuePair>& StoredList() const { return list; }
    [[nodiscard]] const_iterator begin() const { return list.begin(); }
    [[nodiscard]] const_iterator end() const { return list.end(); }

    // Called before the map is written: the stored list is always current.
    void OnBeforeSerialize() {}
    // Rebuilds the index from the stored list; throws SerializationError
    // "Key collision: {key}" at the first repeated key.
    void OnAfterDeserialize() { Rebuild(std::nullopt); }

    friend void to_json(engine::json::Json& json, const HashMap& map) {
        engine::json::Json pairs = engine::json::Json::array();
        for (const KeyValuePair& pair : map.list) {
            engine::json::Json stored = engine::json::Json::object();
            stored["key"] = engine::json::ToJson(pair.key);
            stored["value"] = engine::json::ToJson(pair.value);
            pairs.push_back(std::move(stored));
        }
        json = engine::json::Json::object();
        json["list"] = std::move(pairs);
    }

    // Reads {"list":[...]}. A missing list reads as an empty map; values of the
    // wrong type keep their defaults (warned), as in every stored record.
    friend void from_json(const engine::json::Json& json, HashMap& map) {
        if (!engine::json::detail::ExpectObject(json)) return;
        HashMap read;
        const auto stored = json.find("list");
        if (stored != json.end()) {
            engine::json::detail::PathScope listScope("list");
            if (!stored->is_array()) {
                engine::json::detail::ReportWrongType(*stored, "an array");
                return;
            }
            std::optional<std::size_t> missingKey;
            read.list.reserve(stored->size());
            for (const engine::json::Json& element : *stored) {
                engine::json::detail::PathScope elementScope(read.list.size());
                KeyValuePair pair;
                bool hasKey = false;
                if (element.is_object()) {
                    const auto key = element.find("key");
                    if (key != element.end() && !key->is_null()) {
                        engine::json::detail::PathScope keyScope("key");
                        hasKey = engine::json::FromJson(*key, pair.key);
                    }
                    const auto value = element.find("value");
                    if (value != element.end()) {
                        engine::json::detail::PathScope valueScope("value");
                        engine::json::FromJson(*value, pair.value);
                    }
                }
                if (!hasKey && !missingKey) missingKey = read.list.size();
                read.list.push_back(std::move(pair));
            }
            read.Rebuild(missingKey);
        }
        map = std::move(read);
    }

private:
    void Append(TKey key, TValue value) {
        indexByKey_.emplace(key, list.size());
        list.emplace_back(std::move(key), std::move(value));
    }

    // Renumbers the index after the pair at removedPosition was taken out.
    void UpdateIndexes(std::size_t removedPosition) {
        for (std::size_t i = removedPosition; i < list.size(); ++i) {
            --indexByKey_.at(list[i].key);
        }
    }

    void Rebuild(std::optional<std::size_t> missingKeyAt) {
        indexByKey_.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (missingKeyAt == i) throw SerializationError("Key collision: ");
            if (!indexByKey_.emplace(list[i].key, i).second) {
                throw SerializationError("Key collision: " + ValueText(list[i].key));
            }
        }
    }

    static KeyNotFoundError MissingKey(const TKey& key) {
        return KeyNotFoundError("The given key '" + ValueText(key) + "' was not present in the dictionary.");
    }

    std::vector<KeyValuePair> list;
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> indexByKey_;
    bool isReadOnly_ = false;
};

}  // namespace game

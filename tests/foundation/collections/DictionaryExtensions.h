#pragma once

#include <string>
#include <utility>

#include "foundation/collections/ValueText.h"

// Searches and folds over any dictionary: the standard maps, whose entries
// are std::pair, and HashMap, whose entries are its stored pairs. Tests and
// folds are handed each entry's key and value, in the dictionary's order.
namespace game::DictionaryExtensions {

namespace detail {

template <class TEntry>
const auto& KeyOf(const TEntry& entry) {
    if constexpr (requires { entry.first; }) {
        return entry.first;
    } else {
        return entry.key;
    }
}

template <class TEntry>
const auto& ValueOf(const TEntry& entry) {
    if constexpr (requires { entry.second; }) {
        return entry.second;
    } else {
        return entry.value;
    }
}

template <class TMap>
using KeyType = std::remove_cvref_t<decltype(KeyOf(*std::declval<const TMap&>().begin()))>;
template <class TMap>
using ValueType = std::remove_cvref_t<decltype(ValueOf(*std::declval<const TMap&>().begin()))>;

}  // namespace detail

// True when some entry passes the test (key, value) -> bool; stops at the first.
template <class TMap, class TTest>
bool Check(const TMap& dictionary, TTest&& test) {
    for (const auto& entry : dictionary) {
        if (test(detail::KeyOf(entry), detail::ValueOf(entry))) return true;
    }
    return false;
}

// Folds every entry into an accumulator: fold(accumulator, key, value) -> R.
template <class TMap, class TFold, class R>
R Check(const TMap& dictionary, TFold&& fold, R start) {
    R accumulator = std::move(start);
    for (const auto& entry : dictionary) {
        accumulator = fold(std::move(accumulator), detail::KeyOf(entry), detail::ValueOf(entry));
    }
    return accumulator;
}

// The value of the first entry that passes the test, otherwise fallback.
template <class TMap, class TTest>
detail::ValueType<TMap> Get(const TMap& dictionary, TTest&& test, detail::ValueType<TMap> fallback) {
    for (const auto& entry : dictionary) {
        if (test(detail::KeyOf(entry), detail::ValueOf(entry))) return detail::ValueOf(entry);
    }
    return fallback;
}

// The first entry that passes the test, as a (key, value) pair, and true;
// otherwise an empty pair and false.
template <class TMap, class TTest>
bool Get(const TMap& dictionary, TTest&& test, std::pair<detail::KeyType<TMap>, detail::ValueType<TMap>>& found) {
    for (const auto& entry : dictionary) {
        if (test(detail::KeyOf(entry), detail::ValueOf(entry))) {
            found = {detail::KeyOf(entry), detail::ValueOf(entry)};
            return true;
        }
    }
    found = {};
    return false;
}

// The key of the first entry whose value equals value, and true; otherwise
// the empty key and false.
template <class TMap>
bool TrySearchKeyByValue(const TMap& dictionary, const detail::ValueType<TMap>& value, detail::KeyType<TMap>& key) {
    for (const auto& entry : dictionary) {
        if (detail::ValueOf(entry) == value) {
            key = detail::KeyOf(entry);
            return true;
        }
    }
    key = {};
    return false;
}

// The key of the first entry whose value equals value, or the empty key.
template <class TMap>
detail::KeyType<TMap> SearchKeyByValue(const TMap& dictionary, const detail::ValueType<TMap>& value) {
    detail::KeyType<TMap> key{};
    TrySearchKeyByValue(dictionary, value, key);
    return key;
}

// "{key=value,key=value}" in the dictionary's order; "{}" when it is empty.
template <class TMap>
std::string ToDebugString(const TMap& dictionary) {
    std::string text = "{";
    bool first = true;
    for (const auto& entry : dictionary) {
        if (!first) text += ",";
        first = false;
        text += ValueText(detail::KeyOf(entry)) + "=" + ValueText(detail::ValueOf(entry));
    }
    return text + "}";
}

}  // namespace game::DictionaryExtensions

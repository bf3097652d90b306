#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/collections/ArgumentErrors.h"

namespace game::ListExtensions {

// An item at a uniformly drawn index. An empty list is a programming error
// and throws std::out_of_range.
template <class T>
const T& GetRandom(const std::vector<T>& list, engine::IRandom& random) {
    if (list.empty()) throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    const int index = random.Range(0, static_cast<int>(list.size()));
    return list.at(static_cast<std::size_t>(index));
}

// The first item, in list order, for which the condition holds; otherwise fallback.
template <class T, class TCondition>
T GetBy(const std::vector<T>& list, TCondition&& condition, T fallback) {
    for (const T& item : list) {
        if (condition(item)) return item;
    }
    return fallback;
}

// Every item for which the condition holds, in list order.
template <class T, class TCondition>
std::vector<T> GetListBy(const std::vector<T>& list, TCondition&& condition) {
    std::vector<T> found;
    for (const T& item : list) {
        if (condition(item)) found.push_back(item);
    }
    return found;
}

// Picks an item with a chance in proportion to its weight: a real r is drawn
// from 0 to the total weight, both ends included, and the first item whose
// running sum of weights reaches r is the result. result starts as the first
// item and stays so when no item reaches r (the answer is then false). A
// negative or non-number weight counts as 0. An empty list is a programming
// error and throws ArgumentError "The number of items in the list is zero".
template <class T, class TWeight>
bool TryWeightRandom(const std::vector<T>& list, TWeight&& weight, T& result, engine::IRandom& random) {
    if (list.empty()) throw ArgumentError("The number of items in the list is zero", "list");
    const auto weightOf = [&weight](const T& item) {
        const float w = static_cast<float>(weight(item));
        return w > 0.0f ? w : 0.0f;
    };
    result = list.front();
    float total = 0.0f;
    for (const T& item : list) total += weightOf(item);
    const float r = random.Range(0.0f, total);
    float runningSum = 0.0f;
    for (const T& item : list) {
        runningSum += weightOf(item);
        if (runningSum >= r) {
            result = item;
            return true;
        }
    }
    return false;
}

namespace detail {

// True when a callable may be empty (a std::function or a function pointer) and is.
template <class F>
bool IsMissing(const F& callable) {
    if constexpr (std::is_constructible_v<bool, const F&>) {
        return !static_cast<bool>(callable);
    } else {
        return false;
    }
}

}  // namespace detail

// Every item a of first, once for each item b of second whose key the
// comparer accepts as equal to a's key, in the order of first then second.
// The comparer is a function (key, key) -> bool, such as std::equal_to<>. A
// missing key selector or comparer logs "ArgumentNullException" and gives nothing.
template <class TFirst, class TSecond, class TFirstKey, class TSecondKey, class TComparer>
std::optional<std::vector<TFirst>> IntersectBy(const std::vector<TFirst>& first, const std::vector<TSecond>& second,
                                               const TFirstKey& firstKeySelector, const TSecondKey& secondKeySelector,
                                               const TComparer& comparer) {
    if (detail::IsMissing(firstKeySelector) || detail::IsMissing(secondKeySelector) || detail::IsMissing(comparer)) {
        engine::log::Error("ArgumentNullException");
        return std::nullopt;
    }
    std::vector<TFirst> result;
    for (const TFirst& a : first) {
        const auto keyOfA = firstKeySelector(a);
        for (const TSecond& b : second) {
            if (comparer(keyOfA, secondKeySelector(b))) result.push_back(a);
        }
    }
    return result;
}

// The same for two sequences of one item type with one key selector.
template <class T, class TKeySelector, class TComparer>
std::optional<std::vector<T>> IntersectBy(const std::vector<T>& first, const std::vector<T>& second,
                                          const TKeySelector& keySelector, const TComparer& comparer) {
    return IntersectBy(first, second, keySelector, keySelector, comparer);
}

}  // namespace game::ListExtensions

#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/ReadPath.h"
#include "engine/json/Values.h"

namespace game {

// A last-in-first-out stack that is stored as the plain list
// {"values":[top, ..., bottom]} and read back with the same item on top.
template <class T>
class SerializableStack {
public:
    SerializableStack() = default;

    // Puts an item on top.
    void Push(T item) { items_.push_back(std::move(item)); }
    // Removes and returns the top item; an empty stack is a programming error.
    T Pop() {
        if (items_.empty()) throw std::logic_error("Stack empty.");
        T item = std::move(items_.back());
        items_.pop_back();
        return item;
    }
    // The top item; an empty stack is a programming error.
    const T& Peek() const {
        if (items_.empty()) throw std::logic_error("Stack empty.");
        return items_.back();
    }
    // The top item removed, or nothing when the stack is empty.
    std::optional<T> TryPop() {
        if (items_.empty()) return std::nullopt;
        return Pop();
    }
    // The top item, or nothing when the stack is empty.
    std::optional<T> TryPeek() const {
        if (items_.empty()) return std::nullopt;
        return items_.back();
    }

    [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    void Clear() { items_.clear(); }
    // The items from the top down.
    [[nodiscard]] std::vector<T> ToList() const { return {items_.rbegin(), items_.rend()}; }

    friend void to_json(engine::json::Json& json, const SerializableStack& stack) {
        json = engine::json::Json::object();
        json["values"] = engine::json::ToJson(stack.ToList());
    }
    // The stored list runs from the top down, so it is pushed from its last
    // item to its first. A missing "values" reads as an empty stack.
    friend void from_json(const engine::json::Json& json, SerializableStack& stack) {
        if (!engine::json::detail::ExpectObject(json)) return;
        stack.Clear();
        const auto found = json.find("values");
        if (found == json.end()) return;
        std::vector<T> values;
        engine::json::detail::PathScope scope("values");
        engine::json::FromJson(*found, values);
        for (auto it = values.rbegin(); it != values.rend(); ++it) stack.Push(std::move(*it));
    }

private:
    std::vector<T> items_;  // bottom first
};

}  // namespace game

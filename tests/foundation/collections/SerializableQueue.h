#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/ReadPath.h"
#include "engine/json/Values.h"

namespace game {

// A first-in-first-out queue that is stored as the plain list
// {"values":[front, ..., back]} and read back in the same order.
template <class T>
class SerializableQueue {
public:
    SerializableQueue() = default;

    // Adds an item at the back.
    void Enqueue(T item) { items_.push_back(std::move(item)); }
    // Removes and returns the front item; an empty queue is a programming error.
    T Dequeue() {
        if (items_.empty()) throw std::logic_error("Queue empty.");
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }
    // The front item; an empty queue is a programming error.
    const T& Peek() const {
        if (items_.empty()) throw std::logic_error("Queue empty.");
        return items_.front();
    }
    // The front item removed, or nothing when the queue is empty.
    std::optional<T> TryDequeue() {
        if (items_.empty()) return std::nullopt;
        return Dequeue();
    }
    // The front item, or nothing when the queue is empty.
    std::optional<T> TryPeek() const {
        if (items_.empty()) return std::nullopt;
        return items_.front();
    }

    [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool Contains(const T& item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
    void Clear() { items_.clear(); }
    // The items from front to back.
    [[nodiscard]] std::vector<T> ToList() const { return {items_.begin(), items_.end()}; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend void to_json(engine::json::Json& json, const SerializableQueue& queue) {
        json = engine::json::Json::object();
        json["values"] = engine::json::ToJson(queue.ToList());
    }
    // A missing "values" reads as an empty queue.
    friend void from_json(const engine::json::Json& json, SerializableQueue& queue) {
        if (!engine::json::detail::ExpectObject(json)) return;
        queue.Clear();
        const auto found = json.find("values");
        if (found == json.end()) return;
        std::vector<T> values;
        engine::json::detail::PathScope scope("values");
        engine::json::FromJson(*found, values);
        for (T& value : values) queue.Enqueue(std::move(value));
    }

private:
    std::deque<T> items_;
};

}  // namespace game

#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"
#include "engine/json/ValueText.h"
#include "engine/json/Values.h"

// Saved records that several owners hold at once. The field keeps each doll's
// and each room's record in one place that the live object and its parent's
// saved list share, so that the saved form is always the live state and no
// record moves in memory when a list grows or shrinks.
namespace game {

// A list of shared records, stored as a plain JSON array of the records.
template <class T>
class SharedRecordList {
public:
    using Item = std::shared_ptr<T>;

    // The records in order. (The list offers no iterators of its own, so that
    // the JSON library stores it through the functions below.)
    const std::vector<Item>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    // Appends a record and gives it back.
    const Item& Add(Item item) {
        items_.push_back(std::move(item));
        return items_.back();
    }
    // Removes the record (the very object); false when the list does not hold it.
    bool Remove(const T* record) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->get() == record) {
                items_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { items_.clear(); }
    // Keeps only the records the predicate accepts, in order.
    template <class Predicate>
    void KeepIf(Predicate&& keep) {
        std::vector<Item> kept;
        kept.reserve(items_.size());
        for (Item& item : items_) {
            if (keep(*item)) kept.push_back(std::move(item));
        }
        items_ = std::move(kept);
    }

private:
    std::vector<Item> items_;
};

template <class T>
void to_json(engine::json::Json& json, const SharedRecordList<T>& list) {
    json = engine::json::Json::array();
    for (const auto& item : list.Items()) json.push_back(item ? engine::json::ToJson(*item) : engine::json::Json());
}

template <class T>
void WriteJsonText(engine::json::TextWriter& writer, const SharedRecordList<T>& list) {
    writer.BeginArray();
    for (const auto& item : list.Items()) {
        writer.Element();
        if (item) {
            engine::json::WriteText(writer, *item);
        } else {
            writer.Null();
        }
    }
    writer.EndArray();
}

template <class T>
void from_json(const engine::json::Json& json, SharedRecordList<T>& list) {
    std::vector<T> records;
    if (!engine::json::FromJson(json, records)) return;
    list.Clear();
    for (T& record : records) list.Add(std::make_shared<T>(std::move(record)));
}

// One shared record, stored as the record itself (null when there is none).
template <class T>
class SharedRecord {
public:
    SharedRecord() = default;
    explicit SharedRecord(std::shared_ptr<T> record) : record_(std::move(record)) {}

    T* get() const { return record_.get(); }
    T* operator->() const { return record_.get(); }
    T& operator*() const { return *record_; }
    explicit operator bool() const { return record_ != nullptr; }
    const std::shared_ptr<T>& Shared() const { return record_; }
    void Reset(std::shared_ptr<T> record = nullptr) { record_ = std::move(record); }

private:
    std::shared_ptr<T> record_;
};

template <class T>
void to_json(engine::json::Json& json, const SharedRecord<T>& record) {
    json = record ? engine::json::ToJson(*record) : engine::json::Json();
}

template <class T>
void WriteJsonText(engine::json::TextWriter& writer, const SharedRecord<T>& record) {
    if (record) {
        engine::json::WriteText(writer, *record);
    } else {
        writer.Null();
    }
}

template <class T>
void from_json(const engine::json::Json& json, SharedRecord<T>& record) {
    if (json.is_null()) {
        record.Reset();
        return;
    }
    T value{};
    if (!engine::json::FromJson(json, value)) return;
    record.Reset(std::make_shared<T>(std::move(value)));
}

}  // namespace game

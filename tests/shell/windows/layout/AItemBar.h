#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "shell/windows/layout/LayoutRect.h"

namespace game {

// A progress bar with markers along it, each at the fraction of the maximum
// where its target lies (for example the number of completed tasks that
// unlocks each daily reward). TPefab is the marker view, a scene object;
// TData the bar's data; TItemData one marker's data. Concrete bars say how
// to read their data and may dress the bar and its markers.
template <class TPefab, class TData, class TItemData>
class AItemBar : public engine::Object {
    static_assert(std::is_base_of_v<engine::Object, TPefab>, "markers are scene objects");

public:
    // Makes one marker view under the markers' parent.
    using ItemTemplate = std::function<TPefab&(engine::Object& itemsList)>;

    // Marker views made at once when the pool is made.
    static constexpr int InitialPoolSize = 3;

    explicit AItemBar(std::string name = "ItemBar") : engine::Object(std::move(name)) {
        itemsList_ = AddChild<engine::Object>("ItemsList").GetHandle();
        if constexpr (std::is_default_constructible_v<TPefab>) {
            itemTemplate = [](engine::Object& list) -> TPefab& { return list.AddChild<TPefab>(); };
        }
    }

    // How marker views are made; by default a new TPefab under the markers' parent.
    ItemTemplate itemTemplate;

    // Makes the marker pool, three views switched off; Init makes it when needed.
    void Construct() {
        if (poolMade_) return;
        poolMade_ = true;
        for (int i = 0; i < InitialPoolSize; ++i) {
            if (TPefab* view = MakeView()) {
                freeItems_.push_back(view->template GetHandle<TPefab>());
            }
        }
    }

    // Shows the data: the bar's fill, then one marker per item of the data.
    void Init(TData data) {
        Construct();
        data_ = std::move(data);
        barFillAmount_ =
            std::max(0.0f, GetTaskBarFillAmount(GetCurrentCount(*data_), GetMaxCount(*data_)) + GetStartOffset());
        RebuildItems(GetBarItems(*data_), GetMaxCount(*data_));
        InitBar(*data_);
    }

    // The fraction currentCount / maxCount; a full bar when the maximum is 0.
    static float GetTaskBarFillAmount(int currentCount, int maxCount) {
        if (maxCount == 0) return 1.0f;
        return static_cast<float>(currentCount) / static_cast<float>(maxCount);
    }

    // How far the bar is filled.
    float BarFillAmount() const { return barFillAmount_; }

    // The rectangle the markers are placed in; a change places them again.
    const LayoutRect& ItemsListRect() const { return itemsListRect_; }
    void SetItemsListRect(LayoutRect rect) {
        if (rect == itemsListRect_) return;
        itemsListRect_ = rect;
        if (!poolMade_ || !data_) return;
        const int maxCount = GetMaxCount(*data_);
        for (const auto& [view, itemData] : itemData_) {
            if (TPefab* shown = view.Get()) Position(*shown, GetItemTargetCount(itemData), maxCount);
        }
    }

    // The parent of the marker views.
    engine::Handle<engine::Object> ItemsList() const { return itemsList_; }

    // The markers shown, in the order of the data's items.
    std::vector<engine::Handle<TPefab>> ShownItems() const {
        std::vector<engine::Handle<TPefab>> shown;
        for (const auto& entry : itemData_) shown.push_back(entry.first);
        return shown;
    }
    // Every marker view made so far, shown or pooled.
    std::size_t MadeItemCount() const { return itemData_.size() + freeItems_.size(); }

protected:
    // Dresses the bar after its markers were placed.
    virtual void InitBar(const TData&) {}
    // Dresses one marker before it is shown.
    virtual void InitItem(TPefab&, const TItemData&, int /*currentCount*/) {}
    // Undoes InitItem when a marker goes back to the pool.
    virtual void RecycleItem(TPefab&) {}
    // Added to the bar's fill.
    virtual float GetStartOffset() const { return 0.0f; }

    virtual int GetCurrentCount(const TData& data) const = 0;
    virtual int GetMaxCount(const TData& data) const = 0;
    virtual int GetItemTargetCount(const TItemData& itemData) const = 0;
    // The markers' data, or none to show no markers.
    virtual std::optional<std::vector<TItemData>> GetBarItems(const TData& data) const = 0;

private:
    TPefab* MakeView() {
        engine::Object* list = itemsList_.Get();
        if (list == nullptr || !itemTemplate) return nullptr;
        TPefab& view = itemTemplate(*list);
        view.SetActive(false);
        return &view;
    }

    TPefab* TakeView() {
        while (!freeItems_.empty()) {
            const engine::Handle<TPefab> pooled = freeItems_.back();
            freeItems_.pop_back();
            if (TPefab* view = pooled.Get()) return view;
        }
        return MakeView();
    }

    void RebuildItems(const std::optional<std::vector<TItemData>>& items, int maxCount) {
        for (const auto& [view, itemData] : itemData_) {
            if (TPefab* shown = view.Get()) {
                RecycleItem(*shown);
                shown->SetActive(false);
                freeItems_.push_back(view);
            }
        }
        itemData_.clear();
        if (!items) return;
        const int current = GetCurrentCount(*data_);
        for (const TItemData& itemData : *items) {
            TPefab* view = TakeView();
            if (view == nullptr) return;
            InitItem(*view, itemData, current);
            itemData_.emplace_back(view->template GetHandle<TPefab>(), itemData);
            Position(*view, GetItemTargetCount(itemData), maxCount);
            view->SetActive(true);
        }
    }

    void Position(TPefab& view, int targetCount, int maxCount) const {
        const float x = itemsListRect_.x + itemsListRect_.width * GetTaskBarFillAmount(targetCount, maxCount);
        view.SetLocalPosition({x, 0.0f, 0.0f});
    }

    engine::Handle<engine::Object> itemsList_;
    LayoutRect itemsListRect_;
    bool poolMade_ = false;
    std::vector<engine::Handle<TPefab>> freeItems_;
    std::vector<std::pair<engine::Handle<TPefab>, TItemData>> itemData_;
    std::optional<TData> data_;
    float barFillAmount_ = 0.0f;
};

}  // namespace game

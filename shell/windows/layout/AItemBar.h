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
        _itemsList = AddChild<engine::Object>("ItemsList").GetHandle();
        if constexpr (std::is_default_constructible_v<TPefab>) {
            itemTemplate = [](engine::Object& list) -> TPefab& { return list.AddChild<TPefab>(); };
        }
    }

    // How marker views are made; by default a new TPefab under the markers' parent.
    ItemTemplate itemTemplate;

    // Makes the marker pool, three views switched off; Init makes it when needed.
    void Construct() {
        if (_poolMade) return;
        _poolMade = true;
        for (int i = 0; i < InitialPoolSize; ++i) {
            if (TPefab* view = MakeView()) {
                _freeItems.push_back(view->template GetHandle<TPefab>());
            }
        }
    }

    // Shows the data: the bar's fill, then one marker per item of the data.
    void Init(TData data) {
        Construct();
        _data = std::move(data);
        _barFillAmount =
            std::max(0.0f, GetTaskBarFillAmount(GetCurrentCount(*_data), GetMaxCount(*_data)) + GetStartOffset());
        RebuildItems(GetBarItems(*_data), GetMaxCount(*_data));
        InitBar(*_data);
    }

    // The fraction currentCount / maxCount; a full bar when the maximum is 0.
    static float GetTaskBarFillAmount(int currentCount, int maxCount) {
        if (maxCount == 0) return 1.0f;
        return static_cast<float>(currentCount) / static_cast<float>(maxCount);
    }

    // How far the bar is filled.
    float BarFillAmount() const { return _barFillAmount; }

    // The rectangle the markers are placed in; a change places them again.
    const LayoutRect& ItemsListRect() const { return _itemsListRect; }
    void SetItemsListRect(LayoutRect rect) {
        if (rect == _itemsListRect) return;
        _itemsListRect = rect;
        if (!_poolMade || !_data) return;
        const int maxCount = GetMaxCount(*_data);
        for (const auto& [view, itemData] : _itemData) {
            if (TPefab* shown = view.Get()) Position(*shown, GetItemTargetCount(itemData), maxCount);
        }
    }

    // The parent of the marker views.
    engine::Handle<engine::Object> ItemsList() const { return _itemsList; }

    // The markers shown, in the order of the data's items.
    std::vector<engine::Handle<TPefab>> ShownItems() const {
        std::vector<engine::Handle<TPefab>> shown;
        for (const auto& entry : _itemData) shown.push_back(entry.first);
        return shown;
    }
    // Every marker view made so far, shown or pooled.
    std::size_t MadeItemCount() const { return _itemData.size() + _freeItems.size(); }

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
        engine::Object* list = _itemsList.Get();
        if (list == nullptr || !itemTemplate) return nullptr;
        TPefab& view = itemTemplate(*list);
        view.SetActive(false);
        return &view;
    }

    TPefab* TakeView() {
        while (!_freeItems.empty()) {
            const engine::Handle<TPefab> pooled = _freeItems.back();
            _freeItems.pop_back();
            if (TPefab* view = pooled.Get()) return view;
        }
        return MakeView();
    }

    void RebuildItems(const std::optional<std::vector<TItemData>>& items, int maxCount) {
        for (const auto& [view, itemData] : _itemData) {
            if (TPefab* shown = view.Get()) {
                RecycleItem(*shown);
                shown->SetActive(false);
                _freeItems.push_back(view);
            }
        }
        _itemData.clear();
        if (!items) return;
        const int current = GetCurrentCount(*_data);
        for (const TItemData& itemData : *items) {
            TPefab* view = TakeView();
            if (view == nullptr) return;
            InitItem(*view, itemData, current);
            _itemData.emplace_back(view->template GetHandle<TPefab>(), itemData);
            Position(*view, GetItemTargetCount(itemData), maxCount);
            view->SetActive(true);
        }
    }

    void Position(TPefab& view, int targetCount, int maxCount) const {
        const float x = _itemsListRect.x + _itemsListRect.width * GetTaskBarFillAmount(targetCount, maxCount);
        view.SetLocalPosition({x, 0.0f, 0.0f});
    }

    engine::Handle<engine::Object> _itemsList;
    LayoutRect _itemsListRect;
    bool _poolMade = false;
    std::vector<engine::Handle<TPefab>> _freeItems;
    std::vector<std::pair<engine::Handle<TPefab>, TItemData>> _itemData;
    std::optional<TData> _data;
    float _barFillAmount = 0.0f;
};

}  // namespace game

#pragma once

#include "engine/signal/Event.h"

#include <string>

namespace game {

// A component that keeps its saved state in a file of its own. The save
// service writes the file at once whenever the component raises OnSaveData.
template <class TData>
class ISavedData {
public:
    using DataType = TData;

    virtual ~ISavedData() = default;

    // The base name of the component's file, e.g. "Wallet data".
    virtual std::string FileName() const = 0;
    // The record to write.
    virtual const TData& GetData() const = 0;

    // Raised by the component, with itself, whenever its record must be written.
    engine::Event<ISavedData<TData>&> OnSaveData;
};

namespace detail {
template <class TData>
TData SavedDataOf(const ISavedData<TData>*);
}  // namespace detail

// The record type of a component that implements ISavedData<TData>.
template <class TOwner>
using SavedDataTypeOf = decltype(detail::SavedDataOf(static_cast<const TOwner*>(nullptr)));

}  // namespace game

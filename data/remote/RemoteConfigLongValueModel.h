#pragma once

#include <string>
#include <utility>

namespace game {

// One key of the built-in remote model: its default and the value that the
// debug console may have set in its place.
template <class T>
struct RemoteConfigLongValueModel {
    std::string key;
    T defaultValue{};
    bool isChanged = false;
    T value{};

    RemoteConfigLongValueModel(std::string modelKey, T modelDefault)
        : key(std::move(modelKey)), defaultValue(modelDefault), value(std::move(modelDefault)) {}
};

}  // namespace game

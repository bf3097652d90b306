#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "economy/boosters/BoosterData.h"

#include <string>
#include <utility>

namespace game {

// A request to add a booster.
struct BoosterInitParams {
    EBoosterType type = EBoosterType::None;
    // Seconds; -1 for a permanent booster.
    float time = -1.0f;
    float value = 0.0f;
    // Empty asks for a fresh id.
    std::string id;

    BoosterInitParams() = default;
    BoosterInitParams(EBoosterType boosterType, float seconds, float boosterValue, std::string boosterId = {})
        : type(boosterType), time(seconds), value(boosterValue), id(std::move(boosterId)) {}

    // The record of the booster this request adds: no timer data, not removed.
    BoosterData ToBoosterData() const {
        BoosterData data;
        data.type = type;
        data.startTime = time;
        data.value = value;
        data.id = id;
        return data;
    }
};

}  // namespace game

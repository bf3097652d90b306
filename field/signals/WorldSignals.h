#pragma once

#include <utility>

#include "engine/core/Handle.h"
#include "foundation/signals/SignalBase.h"

namespace game {

class WorldController;
struct MergeChainVo;

struct WorldEndedData {
    const MergeChainVo* chainVo = nullptr;
    engine::Handle<WorldController> controller;

    WorldEndedData() = default;
    WorldEndedData(const MergeChainVo* chain, engine::Handle<WorldController> world)
        : chainVo(chain), controller(std::move(world)) {}
};

// The world's last merge chain ended, with no room to continue in.
class WorldEndedSignal : public SignalBase<WorldEndedData, WorldController> {
public:
    using SignalBase::SignalBase;
};

}  // namespace game

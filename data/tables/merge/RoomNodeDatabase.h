#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/json/Record.h"

namespace game {

// One room: its id (also the id of its template) and the chains played in it.
struct RoomNodeVo {
    std::string id;
    std::vector<std::string> mergeChains;
};

POPPET_RECORD(RoomNodeVo, id, mergeChains)

// The rooms (worksheet "RoomNodes", key "Id").
class RoomNodeDatabase final : public AbstractDatabase<std::vector<RoomNodeVo>> {
public:
    std::string AssociatedWorksheet() const override { return "RoomNodes"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override { return {"Id", "MergeChains"}; }

    // The first room whose chains include chainId, or null.
    const RoomNodeVo* GetRoomByChain(std::string_view chainId) const;
    // The first room with that id, or null.
    const RoomNodeVo* GetRoomById(std::string_view id) const;

protected:
    std::vector<RoomNodeVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game

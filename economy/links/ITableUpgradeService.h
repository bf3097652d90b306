#pragma once

namespace game {

// The artifacts as the economy holds them. No good reads them yet; the
// goods' links carry them for the offers that will.
class ITableUpgradeService {
public:
    virtual ~ITableUpgradeService() = default;
};

}  // namespace game

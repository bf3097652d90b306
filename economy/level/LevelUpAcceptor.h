#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/level/ILevelUpWindow.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"

namespace game {

// Takes the level-up in the place of the level-up window until that window
// is built: a level-up it is asked to show is accepted at the next frame,
// with its free rewards, so the player's level rises in play. Several asks
// before that frame are one level-up.
class LevelUpAcceptor final : public engine::Object, public ILevelUpWindow {
public:
    explicit LevelUpAcceptor(std::string name = "LevelUpAcceptor");

    POPPET_INJECTABLE()
    void Construct(engine::SignalBus& signalBus);

    void Init(const std::map<std::string, std::string>& strings, const std::vector<LevelBonusDto>& freeBonuses,
              const std::vector<LevelBonusDto>& additionalBonuses) override;
    void EnqueueShow() override { pending_ = true; }
    engine::Connection SubscribeClosed(std::function<void()> listener) override;

    // The level-ups accepted so far.
    int Accepted() const { return accepted_; }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    engine::SignalBus* bus_ = nullptr;
    std::string level_;
    bool pending_ = false;
    int accepted_ = 0;
    engine::Event<> closed_;
};

}  // namespace game

#pragma once

namespace game {

// What the popup queue asks of the tutorial launcher at each of its ticks.
class ITutorialLauncher {
public:
    virtual ~ITutorialLauncher() = default;
    // Starts the first registered tutorial that can launch, when none runs.
    virtual void UpdateServiceState() = 0;
};

}  // namespace game

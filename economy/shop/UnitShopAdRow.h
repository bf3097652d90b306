#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameEventService;
class IAdsShow;
class IRemoteValues;

// The doll shop's row that gives a doll for a rewarded ad. The remote
// "buy_puppet_rv" switches it on (1); its doll lies "rv_lvl_puppet" levels
// (default 1) below the current spawn level, never below the room's first
// level. After each doll the row waits "rv_puppet_min_interval" seconds
// (default 300) on the game event "unitShopAdItemTimer", which is saved
// with the game's events, so a restart does not shorten the wait and the
// no-ads purchase does not make the doll free and unlimited.
class UnitShopAdRow {
public:
    static constexpr const char* kPlacement = "PuppetShop";
    static constexpr const char* kTimerEventId = "unitShopAdItemTimer";

    // How the row's button looks and what a tap does.
    enum class Face {
        // A video is loaded (or ads are off): a tap plays it.
        Ready,
        // No video yet: a tap tells the player that one is loading.
        Loading,
        // The row waits out its interval: a tap does nothing.
        Waiting,
        // Its video is on screen.
        Playing,
    };

    // Each may be missing: no remote keeps the row off, no ads or no game
    // events keep it off too.
    void Use(const IRemoteValues* remote, IAdsShow* ads, GameEventService* events);

    // True when the shop shows the row.
    bool Enabled() const;
    // The row's doll level for the spawn level plus one and the room's first
    // level; none when the row is off.
    std::optional<int> Level(int spawnLevel, int startLevel) const;
    Face CurrentFace() const;
    // Whole seconds left of the wait (0 when it does not wait).
    int SecondsLeft() const;
    // Starts the wait after a doll was given.
    void StartInterval();
    void SetPlaying(bool playing) { playing_ = playing; }
    IAdsShow* Ads() const { return ads_; }

private:
    std::int64_t Remote(std::string_view key, std::int64_t fallback) const;

    const IRemoteValues* remote_ = nullptr;
    IAdsShow* ads_ = nullptr;
    GameEventService* events_ = nullptr;
    bool playing_ = false;
};

}  // namespace game

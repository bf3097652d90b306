#include "foundation/time/Timestamp.h"

#include <limits>

namespace game {

std::int64_t Timestamp::LastSession(const engine::IClock& clock) const {
    return timestamp_ == 0 ? clock.UtcNowTicks() : timestamp_;
}

TimeSpan Timestamp::PlayerAbsenceTime(const engine::IClock& clock) const {
    const std::int64_t now = clock.UtcNowTicks();
    const std::int64_t last = timestamp_ == 0 ? now : timestamp_;
    // Moments far apart (a corrupt stamp) must not overflow the difference.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    if (last < 0 && now > most + last) return TimeSpan(most);
    if (now <= last) return TimeSpan(0);
    return TimeSpan(now - last);
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

namespace game {

// The artifact strip's guide button: shows the named guide groups of the
// asset registry, in order, over whatever is on screen.
class IArtifactGuide {
public:
    virtual ~IArtifactGuide() = default;
    virtual void ShowGuide(const std::vector<std::string>& groups) = 0;
};

}  // namespace game

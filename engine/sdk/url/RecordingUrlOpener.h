#pragma once

#include "engine/sdk/url/IUrlOpener.h"

#include <string>
#include <vector>

namespace engine::sdk {

// Keeps the addresses it is asked to open instead of opening them: for
// headless runs and tests. Refuses what IsOpenableUrl refuses.
class RecordingUrlOpener final : public IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override;

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine::sdk

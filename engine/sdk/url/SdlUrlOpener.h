#pragma once

#include "engine/sdk/url/IUrlOpener.h"

namespace engine::sdk {

// Opens addresses through SDL's own URL opener, which hands the address to
// the desktop as one argument: no shell ever sees it. Addresses that
// IsOpenableUrl refuses are not opened.
class SdlUrlOpener final : public IUrlOpener {
public:
    bool OpenUrl(std::string_view url) override;
};

}  // namespace engine::sdk

#pragma once

namespace game {

// Whether an ad is loaded.
enum class EAdsState { Ready = 0, NotReady = 1, DownloadProcess = 2 };

}  // namespace game

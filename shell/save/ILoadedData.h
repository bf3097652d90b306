#pragma once

namespace game {

// A component that reads its own save file when its turn in the load comes.
class ILoadedData {
public:
    virtual ~ILoadedData() = default;

    // Reads the component's file (SaveDataService::TryGetData) or starts from
    // a new record when there is none.
    virtual void Load() = 0;
};

}  // namespace game

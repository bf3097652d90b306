#pragma once


namespace game {

class RemoteConfigModel;

// The remote configuration's model. Kept for completeness: it is not
// declared on the bus and nothing raises it.
class RemoteConfigSignal {
public:
    explicit RemoteConfigSignal(const RemoteConfigModel* model) : model_(model) {}
    [[nodiscard]] const RemoteConfigModel* Model() const { return model_; }

private:
    const RemoteConfigModel* model_;
};

}  // namespace game

#pragma once

namespace game {

// A saved state changed; IncomeChanged tells whether income must be recalculated.
class IDataChangedSignal {
public:
    virtual ~IDataChangedSignal() = default;
    [[nodiscard]] virtual bool IncomeChanged() const = 0;
};

namespace detail {

// The shared body of the data-changed signals.
class DataChangedSignal : public IDataChangedSignal {
public:
    explicit DataChangedSignal(bool incomeChanged) : incomeChanged_(incomeChanged) {}
    [[nodiscard]] bool IncomeChanged() const override { return incomeChanged_; }

private:
    bool incomeChanged_;
};

}  // namespace detail

// A doll's saved state changed.
class UnitDataChangedSignal final : public detail::DataChangedSignal {
public:
    using DataChangedSignal::DataChangedSignal;
};

// A room's saved state changed.
class RoomDataChangedSignal final : public detail::DataChangedSignal {
public:
    using DataChangedSignal::DataChangedSignal;
};

// The world's saved state changed.
class WorldDataChangedSignal final : public detail::DataChangedSignal {
public:
    using DataChangedSignal::DataChangedSignal;
};

// The player's progress changed.
class PlayerProgressChangedSignal final : public detail::DataChangedSignal {
public:
    using DataChangedSignal::DataChangedSignal;
};

}  // namespace game

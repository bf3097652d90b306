#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/tables/core/TableImport.h"
#include "engine/random/Random.h"

namespace game::testing {

// Imports a fixture worksheet of this test folder into a table; the import must succeed.
inline void LoadFixture(IAbstractDatabase& table, const std::string& file) {
    std::vector<std::string> problems;
    const bool ok = ImportWorksheetFile(table, std::filesystem::path(POPPET_TEST_DATA_DIR) / file, &problems);
    ASSERT_TRUE(ok) << (problems.empty() ? std::string("?") : problems.front());
}

// The first problem of importing CSV text into a table, or empty when it imports.
inline std::string ImportProblem(IAbstractDatabase& table, std::string_view csv) {
    std::vector<std::string> problems;
    if (ImportWorksheetText(table, csv, table.AssociatedWorksheet() + ".csv", &problems)) return {};
    return problems.empty() ? std::string("?") : problems.front();
}

// A source of chance whose real draws always land at the top of the range,
// or past it by `beyond`: a weighted pick then finds no item.
class TopRandom final : public engine::IRandom {
public:
    explicit TopRandom(float beyond = 0.0f) : beyond_(beyond) {}
    int Range(int minInclusive, int maxExclusive) override {
        return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
    float Range(float, float max) override { return max + beyond_; }
    float Value() override { return 1.0f; }
    std::string NewGuid() override { return "0"; }

private:
    float beyond_;
};

}  // namespace game::testing

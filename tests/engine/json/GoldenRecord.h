/*
 * Defines nested records, their registered field lists and one filled instance against which tests
 * compare what was written or read. Defaulted equality lets a test compare whole records at once,
 * and defaults such as level 1 or kind Boxed tell a field that kept its default from one that was
 * zeroed.
 */
#pragma once

#include "engine/json/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A small record with every kind of stored field, shared by the JSON tests.
namespace engine::json::testing {

enum class DollKind : int { Plain = 0, Boxed = 1, Golden = 2 };

struct Cell {
    int x = 1;
    int y = 1;
    bool operator==(const Cell&) const = default;
};
POPPET_RECORD(Cell, x, y)

struct Doll {
    std::string id;
    int level = 1;
    Cell cell;
    bool operator==(const Doll&) const = default;
};
POPPET_RECORD(Doll, id, level, cell)

struct GoldenRecord {
    bool isNewFormat = false;
    int level = 1;
    std::int64_t saveTimestamp = 0;
    float tapPower = 1.0f;
    float speed = 1.0f;
    double coefficient = 1.0;
    DollKind kind = DollKind::Boxed;
    std::string name = "none";
    std::string note;
    Cell home;
    std::vector<Doll> dolls;
    std::vector<int> emptyList;
    std::optional<Cell> pending;
    std::optional<int> chosen;
    bool operator==(const GoldenRecord&) const = default;
};
// Fields are written in the order given here, so moving one changes the text that is compared with
// the golden file.
POPPET_RECORD(GoldenRecord, isNewFormat, level, saveTimestamp, tapPower, speed, coefficient, kind, name, note, home,
              dolls, emptyList, pending, chosen)

// The record that the golden file holds.
inline GoldenRecord FilledGoldenRecord() {
    GoldenRecord record;
    record.isNewFormat = true;
    record.level = 42;
    record.saveTimestamp = 638000000000000000;
    record.tapPower = 0.1f;
    record.speed = 2.5f;
    record.coefficient = 1.0 / 3.0;
    record.kind = DollKind::Golden;
    record.name = "Кукла";
    record.note = "line\n\"quoted\"\ttab\\";
    record.home = {3, -4};
    record.dolls = {{"doll_1", 5, {0, 1}}, {"doll_2", 12, {2, 0}}};
    // pending and emptyList stay unset, so the golden file also covers an empty optional and an
    // empty list.
    record.chosen = 7;
    return record;
}

}  // namespace engine::json::testing

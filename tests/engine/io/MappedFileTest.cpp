/*
 * Checks that a mapped file shows exactly the bytes on disk, that the mapping passes on with a
 * move and leaves its source empty, and that a path with nothing to map gives an empty object.
 */
#include "engine/io/MappedFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace engine::io::testing {
namespace {

std::string TextOf(const MappedFile& file) {
    return std::string(reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size());
}

TEST(MappedFile, MapsTheFileBytesAndOutlivesAMove) {
    TempFolder folder;
    // The length 5 keeps the leading zero byte, at which a plain C string would end; with the
    // 70,000 letters the file runs past 64 KiB.
    const std::string bytes = std::string("\0font", 5) + std::string(70000, 'g');
    WriteFile(folder / "font.ttf", bytes);
    MappedFile mapped(folder / "font.ttf");
    EXPECT_EQ(TextOf(mapped), bytes);
    MappedFile moved(std::move(mapped));
    EXPECT_TRUE(mapped.Empty());
    EXPECT_EQ(TextOf(moved), bytes);
    MappedFile assigned;
    assigned = std::move(moved);
    EXPECT_EQ(TextOf(assigned), bytes);
}

TEST(MappedFile, WhatCannotBeMappedHasNoBytes) {
    TempFolder folder;
    WriteFile(folder / "empty.ttf", "");
    for (const auto& path : {folder / "missing.ttf", folder / "empty.ttf", folder.Path()}) {
        SCOPED_TRACE(path.string());
        EXPECT_TRUE(MappedFile(path).Empty());
        EXPECT_TRUE(MappedFile(path).Bytes().empty());
    }
}

}  // namespace
}  // namespace engine::io::testing

/*
 * Tests ReadableFile, which opens a file by path, gives its size and reads a span of bytes by
 * offset and count, cut short at the file's end. It also tests that a missing file or a folder
 * cannot be opened: each throws a Failure whose description is the system's message for the error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/ReadableFile.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

TEST(ReadableFileTest, ReadsBySizeAndOffsetAndStopsAtTheEnd) {
    TempFolder folder;
    WriteTextFile(folder / "page.htm", "<p>0123456789</p>");
    const ReadableFile file(folder / "page.htm");
    EXPECT_EQ(file.Size(), 17u);
    EXPECT_EQ(file.Read(0, 17), "<p>0123456789</p>");
    EXPECT_EQ(file.Read(3, 4), "0123");
    // Offset 13 plus 4 bytes reaches byte 17, the end, so a request for 100 bytes yields just
    // those 4.
    EXPECT_EQ(file.Read(13, 100), "</p>");  // fewer where the file ends
    // An offset past the end gives an empty string rather than a failure.
    EXPECT_EQ(file.Read(40, 4), "");
}

// What cannot be opened as a file says why in the system's words, as the check shows them.
TEST(ReadableFileTest, WhatIsNoFileGivesTheSystemsReason) {
    TempFolder folder;
    std::filesystem::create_directory(ToNativePath(folder / "pictures"));
    // The expected reasons are the messages of the matching std::errc values, not fixed words, so
    // the test does not depend on one library's wording.
    const struct {
        const char* name;
        std::string sPath;
        std::string sReason;
    } rows[] = {
        {"missing file", folder / "gone.htm",
         std::make_error_code(std::errc::no_such_file_or_directory).message()},
        {"folder", folder / "pictures", std::make_error_code(std::errc::is_a_directory).message()},
    };
    for (const auto& row : rows) {
        try {
            ReadableFile file(row.sPath);
            ADD_FAILURE() << row.name << ": opened";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Description(), row.sReason) << row.name;
        }
    }
}

}  // namespace
}  // namespace glimforge::test

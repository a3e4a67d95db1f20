// The Windows forms of paths and files, tested where they are real: in the Windows build.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"
#include "core/checks/DestinationCheck.h"

namespace glimforge::test {
namespace {

// An ASSERT in a void helper returns only from the helper, so the test goes on after a failed
// call. SetFileAttributesW returns nonzero on success.
void SetAttributes(const std::string& sPath, DWORD attributes) {
    ASSERT_TRUE(SetFileAttributesW(ToNativePath(sPath).c_str(), attributes));
}

class WindowsFormsTest : public ::testing::Test {
protected:
    // Each test gets its own folder. The tests clear the hidden and system bits they set so that
    // the folder can be removed.
    TempFolder folder;  // a drive path, such as C:\users\...\Temp\glimforge-test-...
};

TEST_F(WindowsFormsTest, FoldersAndHiddenAndSystemFilesAreNotPlainFiles) {
    std::filesystem::create_directory(ToNativePath(folder / "sub"));
    WriteTextFile(folder / "hidden.htm", "x");
    WriteTextFile(folder / "system.htm", "x");
    WriteTextFile(folder / "page.htm", "x");
    SetAttributes(folder / "hidden.htm", FILE_ATTRIBUTE_HIDDEN);
    SetAttributes(folder / "system.htm", FILE_ATTRIBUTE_SYSTEM);
    // Only page.htm counts: the subfolder, the hidden file and the system file are each left out
    // of plainFiles.
    EXPECT_EQ(ListFolder(folder.Path()).plainFiles, std::vector<std::string>{"page.htm"});
    SetAttributes(folder / "hidden.htm", FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
    SetAttributes(folder / "system.htm", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFormsTest, DestinationByDrivePathAndByNetworkStylePath) {
    const std::string sDrivePath = folder.Path();
    const std::string sNetworkStylePath = "\\\\?\\" + folder.Path();  // two backslashes: listed as a network path
    ASSERT_NE(sDrivePath.find(':'), std::string::npos);
    for (const std::string& sPath : {sDrivePath, sNetworkStylePath}) {
        EXPECT_EQ(InspectDestination(sPath).state, DestinationState::Empty) << sPath;
    }
    std::filesystem::create_directory(ToNativePath(folder / "subfolder"));
    WriteTextFile(folder / "desktop.ini", "x");
    // A file that is both hidden and system does not count as content, so the destination is still
    // Empty with it and the subfolder present.
    SetAttributes(folder / "desktop.ini", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    for (const std::string& sPath : {sDrivePath, sNetworkStylePath}) {
        EXPECT_EQ(InspectDestination(sPath).state, DestinationState::Empty) << "only a subfolder and a hidden system file: " << sPath;
    }
    WriteTextFile(folder / "page.htm", "x");
    for (const std::string& sPath : {sDrivePath, sNetworkStylePath}) {
        // One plain file is enough to make either form of the path HoldsFiles.
        EXPECT_EQ(InspectDestination(sPath).state, DestinationState::HoldsFiles) << sPath;
    }
    // Cleared so that the temporary folder can be removed.
    SetAttributes(folder / "desktop.ini", FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsPathTest, FullPathDropsDotsAndKeepsNetworkAndDevicePaths) {
    const std::pair<std::string, std::string> rows[] = {
        // typed, full
        {"C:\\Screen Savers\\.\\Night Sky\\..\\Moon", "C:\\Screen Savers\\Moon"},
        {"\\\\server\\share\\Night Sky\\..\\Moon", "\\\\server\\share\\Moon"},
        {"\\\\?\\C:\\Screen Savers", "\\\\?\\C:\\Screen Savers"},
    };
    for (const auto& [sTyped, sFull] : rows) {
        std::string sPath = sTyped;
        std::string sReason;
        EXPECT_TRUE(MakeFullPath(sPath, sReason)) << sTyped << ": " << sReason;
        EXPECT_EQ(sPath, sFull) << sTyped;
    }
}

// WithTrailingSeparator adds a backslash only when one is missing, so a drive root keeps exactly
// one. JoinPath puts one backslash between its parts.
TEST(WindowsPathTest, PackageDirectoryEndsInOneBackslash) {
    EXPECT_EQ(WithTrailingSeparator("C:\\My Screen Savers\\Night Sky"), "C:\\My Screen Savers\\Night Sky\\");
    EXPECT_EQ(WithTrailingSeparator("C:\\"), "C:\\");
    EXPECT_EQ(JoinPath("C:\\Program Files\\Glimforge", "setupkit"), "C:\\Program Files\\Glimforge\\setupkit");
}

}  // namespace
}  // namespace glimforge::test

#endif  // _WIN32

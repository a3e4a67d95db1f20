/*
 * Tests `FindInstallFolder` against a registry key under `HKEY_CURRENT_USER` that the fixture
 * creates and deletes. `Record` writes string values that map a screen saver file name to a
 * folder. The tests cover a found folder, a missing record, a missing folder and a value that is
 * not a string. A separate test checks the name and settings-file helpers.
 */
#include "logic/InstallRecord.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace glimvane {
namespace {

// A key of its own under HKEY_CURRENT_USER in place of the setup program's, removed after.
class InstallRecordTest : public ::testing::Test {
protected:
    // Deletes the whole key tree, so the values the tests wrote do not stay behind in the user's
    // registry.
    ~InstallRecordTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, sKey.c_str()); }

    void Record(const std::wstring& sName, const std::wstring& sFolder) {
        // The byte count includes the terminating null, as `REG_SZ` data requires.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, sKey.c_str(), sName.c_str(), REG_SZ, sFolder.c_str(),
                                  static_cast<DWORD>((sFolder.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    glimforge::test::TempFolder folder;
    const std::wstring sFolder = glimforge::ToNativePath(folder.Path()).wstring();
    // The process id in the key keeps concurrent test runs from sharing values.
    const std::wstring sKey = L"Software\\Glimvane tests\\" + std::to_wstring(GetCurrentProcessId());
};

TEST_F(InstallRecordTest, TheRecordNamesTheInstallFolder) {
    // The record ends in a backslash, but the folder that is found has none.
    Record(L"Night Sky.scr", sFolder + L"\\");
    // The name is looked up in capitals, so value names match regardless of letter case.
    const InstallFolder found = FindInstallFolder(HKEY_CURRENT_USER, sKey, L"NIGHT SKY.SCR");
    ASSERT_TRUE(found.bFound);
    EXPECT_EQ(found.sFolder, sFolder);
}

TEST_F(InstallRecordTest, NoRecordOrNoFolderIsNamed) {
    Record(L"Night Sky.scr", sFolder + L"\\gone");
    const DWORD dwNumber = 7;
    // A `REG_DWORD` under a file name is reported as unreadable rather than as missing.
    RegSetKeyValueW(HKEY_CURRENT_USER, sKey.c_str(), L"Number.scr", REG_DWORD, &dwNumber, sizeof(dwNumber));
    const struct {
        const wchar_t* pszFile;
        std::wstring named;
    } cases[] = {
        {L"Day Sky.scr", L"There is no record of where it is installed"},
        {L"Night Sky.scr", L"Its install folder " + sFolder + L"\\gone is missing"},
        {L"Number.scr", L"cannot be read"},
    };
    for (const auto& test : cases) {
        const InstallFolder found = FindInstallFolder(HKEY_CURRENT_USER, sKey, test.pszFile);
        EXPECT_FALSE(found.bFound);
        EXPECT_NE(found.sFailure.find(test.named), std::wstring::npos);
    }
}

TEST(ScreenSaverNameTest, TheNameIsTheFileNameWithoutItsExtension) {
    EXPECT_EQ(ScreenSaverNameOf(L"Night Sky.scr"), L"Night Sky");
    // Only the last extension is removed, so the comma and the inner `.v2` stay.
    EXPECT_EQ(ScreenSaverNameOf(L"Moon, Stars.v2.scr"), L"Moon, Stars.v2");
    EXPECT_EQ(SettingsFileOf(L"C:\\Program Files\\Night Sky", L"Night Sky"),
              L"C:\\Program Files\\Night Sky\\Night Sky.ini");
}

}  // namespace
}  // namespace glimvane

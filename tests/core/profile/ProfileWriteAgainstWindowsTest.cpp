// Our profile-string write against the system's own, WritePrivateProfileStringA, on
// copies of the same starting file. Only a Windows build has the system's write.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "core/profile/ProfileFile.h"
#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "support/ProfileEntries.h"
#include "support/TempFolder.h"

namespace glimforge::test {
namespace {

struct DifferentialCase {
    const char* name;
    std::optional<std::string> before;  // none: the file does not exist
    std::vector<ProfileEntry> writes;
    bool bMissingFolder = false;
};

void PrintTo(const DifferentialCase& differentialCase, std::ostream* out) {
    *out << differentialCase.name;
}

// An entry as a reader of the file sees it.
using ReadEntry = std::tuple<std::string, std::string, std::string>;

std::string TrimmedSpace(const std::string& sText) {
    const auto first = sText.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return sText.substr(first, sText.find_last_not_of(" \t") - first + 1);
}

// What a reader of the file sees: sections, keys and values in file order. The
// system's write may lay the file out again (spacing, blank lines, where a line
// break goes), which no reader notices, so the bytes themselves are not compared.
std::vector<ReadEntry> ReadEntries(const std::string& sBytes) {
    std::vector<ReadEntry> entries;
    std::string sSection;
    size_t start = 0;
    while (start < sBytes.size()) {
        size_t end = sBytes.find('\n', start);
        if (end == std::string::npos) {
            end = sBytes.size();
        }
        std::string sLine = sBytes.substr(start, end - start);
        start = end + 1;
        if (!sLine.empty() && sLine.back() == '\r') {
            sLine.pop_back();
        }
        sLine = TrimmedSpace(sLine);
        if (sLine.empty() || sLine[0] == ';') {
            continue;
        }
        if (sLine[0] == '[') {
            sSection = TrimmedSpace(sLine.substr(1, sLine.find(']') - 1));
            continue;
        }
        const auto equals = sLine.find('=');
        entries.emplace_back(sSection, TrimmedSpace(sLine.substr(0, equals)),
                             equals == std::string::npos ? std::string() : TrimmedSpace(sLine.substr(equals + 1)));
    }
    return entries;
}

class ProfileWriteAgainstWindowsTest : public ::testing::TestWithParam<DifferentialCase> {
protected:
    // The result of the writes through one of the two: whether they all succeeded, and the file.
    struct Outcome {
        bool bSucceeded;
        std::string sBytes;
    };

    std::string Prepare(const std::string& sName) {
        const DifferentialCase& differentialCase = GetParam();
        const std::string sFolder = folder / sName;
        if (!differentialCase.bMissingFolder) {
            std::filesystem::create_directories(ToNativePath(sFolder));
        }
        const std::string sPath = JoinPath(sFolder, "Setup.lst");
        if (differentialCase.before && !differentialCase.bMissingFolder) {
            WriteTextFile(sPath, *differentialCase.before);
        }
        return sPath;
    }

    Outcome Ours() {
        const std::string sPath = Prepare("ours");
        bool bSucceeded = true;
        try {
            WriteEntriesInOneStep(sPath, GetParam().writes);
        } catch (const Failure&) {
            bSucceeded = false;
        }
        return {bSucceeded, ReadTextFile(sPath)};
    }

    Outcome Systems() {
        const std::string sPath = Prepare("system");
        bool bSucceeded = true;
        for (const ProfileEntry& entry : GetParam().writes) {
            // A full path: a bare name would send the system's write to the Windows folder.
            bSucceeded = WritePrivateProfileStringA(entry.section, entry.key, entry.value, sPath.c_str()) && bSucceeded;
        }
        return {bSucceeded, ReadTextFile(sPath)};
    }

    TempFolder folder;
};

TEST_P(ProfileWriteAgainstWindowsTest, AgreesWithTheSystemsWrite) {
    const Outcome ours = Ours();
    const Outcome systems = Systems();
    EXPECT_EQ(ours.bSucceeded, systems.bSucceeded);
    EXPECT_EQ(ReadEntries(ours.sBytes), ReadEntries(systems.sBytes))
        << "ours:\n" << ours.sBytes << "\nthe system's:\n" << systems.sBytes;
}

const DifferentialCase kDifferentialCases[] = {
    {"NewFile", std::nullopt, {{"Setup", "Title", "Night Sky"}, {"Files", "File3", "1,,a.sc_,a.scr"}}},
    {"NewSection", "[Files]\r\nFile1=a\r\n", {{"Setup", "Title", "Night Sky"}}},
    {"NewKeyAtTheEndOfItsSection",
     "[Files]\r\nFile1=a\r\n; File3 is the host\r\n\r\n[Setup]\r\nTitle=x\r\n",
     {{"Files", "File3", "b"}, {"Files", "File4", "c"}}},
    {"ReplacedValueInOtherCapitals",
     "[setup]\r\nTITLE=Screen Saver Name\r\nAppExe=a.scr\r\n",
     {{"SETUP", "title", "Night Sky"}, {"Setup", "appexe", "Night Sky.scr"}}},
    {"KeyWithBlanksAroundIt", "[Setup]\r\n  Title \t=old\r\n", {{"Setup", "Title", "new"}}},
    {"DuplicateSections",
     "[Setup]\r\nTitle=1\r\n[Files]\r\nFile1=a\r\n[SETUP]\r\nTitle=3\r\n",
     {{"Setup", "Title", "new"}, {"Setup", "AppExe", "x.scr"}}},
    {"Comments",
     "; Setup list\r\n[Bootstrap]\r\n; the kit's own\r\nSpawn=Setup1.exe\r\n\r\n; files\r\n[Files]\r\nFile1=a\r\n",
     {{"Files", "File3", "host"}, {"Bootstrap", "Spawn", "Setup1.exe"}}},
    {"NoFinalLineBreak", "[Setup]\r\nTitle=x", {{"Setup", "AppExe", "x.scr"}, {"ActiveX", "Control1", "a.ocx"}}},
    {"PaddedValue", std::nullopt, {{"ActiveX", "Control1", "clock.ocx                              "}}},
    {"MissingFolder", std::nullopt, {{"Setup", "Title", "Night Sky"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Writes, ProfileWriteAgainstWindowsTest, ::testing::ValuesIn(kDifferentialCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test

#endif  // _WIN32

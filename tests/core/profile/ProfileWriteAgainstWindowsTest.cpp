// Our profile-string write against the system's own, WritePrivateProfileStringA, on
// copies of the same starting file. Only a Windows build has the system's write.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/profile/ProfileFile.h"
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

// The texts, NUL-separated and ended by an empty one, as the system's readers list them.
std::vector<std::string> NulSeparated(const std::vector<char>& buffer, DWORD iLength) {
    std::vector<std::string> texts;
    for (DWORD i = 0; i < iLength && buffer[i] != '\0';) {
        texts.emplace_back(&buffer[i]);
        i += static_cast<DWORD>(texts.back().size()) + 1;
    }
    return texts;
}

// What a reader of the file sees, read by the system's own reader: sections, keys and
// values in file order. The system's write may lay the file out again (spacing, blank
// lines, where a line break goes), which no reader notices, so the bytes themselves are
// not compared.
std::vector<ReadEntry> ReadEntries(const std::string& sPath) {
    std::vector<ReadEntry> entries;
    std::vector<char> buffer(1 << 16);
    const DWORD iNames = GetPrivateProfileSectionNamesA(
        buffer.data(), static_cast<DWORD>(buffer.size()), sPath.c_str());
    for (const std::string& sSection : NulSeparated(buffer, iNames)) {
        std::vector<char> lines(1 << 16);
        const DWORD iLines = GetPrivateProfileSectionA(
            sSection.c_str(), lines.data(), static_cast<DWORD>(lines.size()), sPath.c_str());
        for (const std::string& sLine : NulSeparated(lines, iLines)) {
            const auto equals = sLine.find('=');
            entries.emplace_back(
                sSection, sLine.substr(0, equals),
                equals == std::string::npos ? std::string() : sLine.substr(equals + 1));
        }
    }
    return entries;
}

// ASCII text as UTF-16 after its byte-order mark, as a file of Unicode holds it.
std::string Utf16(const std::string& sAscii) {
    std::string bytes = "\xFF\xFE";
    for (const char character : sAscii) {
        bytes += character;
        bytes += '\0';
    }
    return bytes;
}

class ProfileWriteAgainstWindowsTest : public ::testing::TestWithParam<DifferentialCase> {
protected:
    // The result of the writes through one of the two: whether they all succeeded, what a
    // reader sees in the file, and its bytes.
    struct Outcome {
        bool bSucceeded;
        std::vector<ReadEntry> entries;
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
        return {bSucceeded, ReadEntries(sPath), ReadTextFile(sPath)};
    }

    Outcome Systems() {
        const std::string sPath = Prepare("system");
        bool bSucceeded = true;
        for (const ProfileEntry& entry : GetParam().writes) {
            // A full path: a bare name would send the system's write to the Windows folder.
            bSucceeded =
                WritePrivateProfileStringA(entry.section, entry.key, entry.value, sPath.c_str()) &&
                bSucceeded;
        }
        return {bSucceeded, ReadEntries(sPath), ReadTextFile(sPath)};
    }

    TempFolder folder;
};

TEST_P(ProfileWriteAgainstWindowsTest, AgreesWithTheSystemsWrite) {
    const Outcome ours = Ours();
    const Outcome systems = Systems();
    EXPECT_EQ(ours.bSucceeded, systems.bSucceeded);
    EXPECT_EQ(ours.entries, systems.entries) << "ours:\n"
                                             << ours.sBytes << "\nthe system's:\n"
                                             << systems.sBytes;
}

const DifferentialCase kDifferentialCases[] = {
    {"NewFile",
     std::nullopt,
     {{"Setup", "Title", "Night Sky"}, {"Files", "File3", "1,,a.sc_,a.scr"}}},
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
     "; Setup list\r\n[Bootstrap]\r\n; the kit's own\r\nSpawn=Setup1.exe\r\n\r\n; "
     "files\r\n[Files]\r\nFile1=a\r\n",
     {{"Files", "File3", "host"}, {"Bootstrap", "Spawn", "Setup1.exe"}}},
    {"NoFinalLineBreak",
     "[Setup]\r\nTitle=x",
     {{"Setup", "AppExe", "x.scr"}, {"ActiveX", "Control1", "a.ocx"}}},
    {"PaddedValue",
     std::nullopt,
     {{"ActiveX", "Control1", "clock.ocx                              "}}},
    {"MissingFolder", std::nullopt, {{"Setup", "Title", "Night Sky"}}, true},
    // A byte-order mark makes the file one of Unicode; the system reads past it.
    {"Utf8ByteOrderMark",
     "\xEF\xBB\xBF[Setup]\r\nTitle=old\r\n",
     {{"setup", "Title", "new"}, {"Setup", "AppExe", "x.scr"}, {"Files", "File3", "h"}}},
    {"Utf16ByteOrderMark",
     Utf16("; list\r\n[Setup]\r\nTitle=old\r\n"),
     {{"Setup", "TITLE", "new"}, {"Setup", "AppExe", "x.scr"}, {"ActiveX", "Control1", "a.ocx"}}},
    // Lines ended by a lone carriage return, where no line feed follows.
    {"LoneCarriageReturns",
     "[Setup]\rTitle=old\rAppExe=a.scr\r",
     {{"Setup", "Title", "new"}, {"Setup", "DefaultDir", "x"}, {"Files", "File3", "h"}}},
    {"LoneCarriageReturnsWithoutAFinalBreak", "[Setup]\rTitle=old", {{"Setup", "AppExe", "x.scr"}}},
    {"LoneCarriageReturnsAfterTheLastLineFeed",
     "[A]\r\nX=1\r\n[B]\rY=2\r",
     {{"A", "Z", "3"}, {"b", "W", "4"}, {"C", "V", "5"}}},
};

INSTANTIATE_TEST_SUITE_P(Writes, ProfileWriteAgainstWindowsTest,
                         ::testing::ValuesIn(kDifferentialCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test

#endif  // _WIN32

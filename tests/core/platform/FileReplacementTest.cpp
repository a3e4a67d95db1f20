#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "core/platform/Failure.h"
#include "core/platform/FileMeasure.h"
#include "core/platform/FileReplacement.h"
#include "core/platform/FolderOfCopies.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "support/TempFolder.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace glimforge::test {
namespace {

namespace fs = std::filesystem;

// Every entry of the folder by name, with the content of each file.
std::map<std::string, std::string> Entries(const std::string& sFolder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(ToNativePath(sFolder))) {
        entries[FromNativePath(entry.path().filename())] =
            entry.is_regular_file() ? ReadTextFile(FromNativePath(entry.path())) : "";
    }
    return entries;
}

// The whole-file write and the copy, each as one way to put "new" under a name.
struct WriteWay {
    const char* name;
    std::function<void(const TempFolder&, const std::string&)> write;  // throws a Failure
};

void PrintTo(const WriteWay& way, std::ostream* out) {
    *out << way.name;
}

const WriteWay kWriteWays[] = {
    {"WholeFile",
     [](const TempFolder&, const std::string& sTarget) {
         const std::string sProblem = ReplaceWholeFile(sTarget, "new");
         if (!sProblem.empty()) {
             throw Failure(sProblem);
         }
     }},
    {"Copy",
     [](const TempFolder& folder, const std::string& sTarget) {
         WriteTextFile(folder / JoinPath("source", "new.txt"), "new");
         CopyFileReplacing(folder / JoinPath("source", "new.txt"), sTarget);
     }},
};

class FileReplacementTest : public ::testing::TestWithParam<WriteWay> {
protected:
    void Write(const std::string& sTarget) { GetParam().write(folder, sTarget); }

    TempFolder folder;
    const std::string target = folder / JoinPath("package", "Night Sky.ini");
    FileReplacementTest() { fs::create_directories(ToNativePath(folder / "package")); }
};

TEST_P(FileReplacementTest, ReplacesTheTargetAndLeavesNothingElse) {
    WriteTextFile(target, "old and longer");
    Write(target);
    EXPECT_EQ(Entries(folder / "package"),
              (std::map<std::string, std::string>{{"Night Sky.ini", "new"}}));
}

// The temporary file once took "<name>.partial", destroying a file of the author's.
TEST_P(FileReplacementTest, NoFileOfTheFolderIsTakenForTheTemporaryFile) {
    const std::map<std::string, std::string> authors = {{"Night Sky.ini.partial", "the author's"},
                                                        {"Night Sky.ini.tmp", "the author's"},
                                                        {"~glf00000000.tmp", "the author's"},
                                                        {"~glfffffffff.tmp", "the author's"}};
    for (const auto& [sName, sContent] : authors) {
        WriteTextFile(folder / JoinPath("package", sName), sContent);
    }
    Write(target);
    std::map<std::string, std::string> expected = authors;
    expected["Night Sky.ini"] = "new";
    EXPECT_EQ(Entries(folder / "package"), expected);
}

// The temporary name does not grow with the target's: a name of 250 characters and
// ".ini" is as good as a short one.
TEST_P(FileReplacementTest, TheLongestNameAFileCanHaveIsWritten) {
    const std::string sLong = folder / JoinPath("package", std::string(251, 'N') + ".ini");
    Write(sLong);
    EXPECT_EQ(ReadTextFile(sLong), "new");
    EXPECT_EQ(Entries(folder / "package").size(), 1u);
}

#ifndef _WIN32

// A write never follows a link out of the package: a link, dangling or not, is refused,
// and left as it was, with what it leads to.
TEST_P(FileReplacementTest, ALinkInTheTargetsPlaceIsRefusedAndNotFollowed) {
    WriteTextFile(folder / "elsewhere.txt", "not the package's");
    fs::create_symlink(ToNativePath(folder / "elsewhere.txt"), ToNativePath(target));
    const std::string sDangling = folder / JoinPath("package", "Setup.lst");
    fs::create_symlink(ToNativePath(folder / "gone.txt"), ToNativePath(sDangling));

    for (const std::string& sLink : {target, sDangling}) {
        try {
            Write(sLink);
            ADD_FAILURE() << "written through the link " << sLink;
        } catch (const Failure& failure) {
            EXPECT_NE(failure.Description().find("symbolic link"), std::string::npos)
                << failure.Description();
        }
        EXPECT_TRUE(fs::is_symlink(ToNativePath(sLink)));
    }
    EXPECT_EQ(ReadTextFile(folder / "elsewhere.txt"), "not the package's");
    EXPECT_FALSE(Exists(folder / "gone.txt"));
    EXPECT_EQ(Entries(folder / "package").size(), 2u) << "no temporary file left";
}

// A write the system cuts short tells the system's reason, leaves nothing under the real
// name and takes its temporary file away. The file size limit stands in for a full disk.
TEST_P(FileReplacementTest, AWriteCutShortLeavesNoPartOfTheFile) {
    WriteTextFile(folder / JoinPath("source", "big.bin"), std::string(64 * 1024, 'x'));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    limit.rlim_cur = 4096;
    signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the test
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::string sFailure;
    try {
        CopyFileReplacing(folder / JoinPath("source", "big.bin"), target);
    } catch (const Failure& failure) {
        sFailure = failure.Description();
    }
    const std::string sProblem = ReplaceWholeFile(target, std::string(64 * 1024, 'y'));
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(sFailure.rfind("File too large: cannot copy", 0), 0u) << sFailure;
    EXPECT_EQ(sProblem, "File too large");
    EXPECT_TRUE(Entries(folder / "package").empty());
}

#endif

INSTANTIATE_TEST_SUITE_P(Ways, FileReplacementTest, ::testing::ValuesIn(kWriteWays),
                         [](const auto& info) { return std::string(info.param.name); });

// A source that is not a file is called what it is.
struct SourceCase {
    const char* name;
    std::function<std::string(const TempFolder&)> make;  // answers the source's path
    const char* reason;
};

void PrintTo(const SourceCase& sourceCase, std::ostream* out) {
    *out << sourceCase.name;
}

class CopySourceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(CopySourceTest, SaysWhatTheSourceIs) {
    TempFolder folder;
    const std::string sSource = GetParam().make(folder);
    try {
        CopyFileReplacing(sSource, folder / "target");
        FAIL() << "copied";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Description(), "The file " + Quoted(sSource) + " cannot be copied: it " +
                                             GetParam().reason + ".");
    }
    EXPECT_EQ(NotAFileReason(sSource), GetParam().reason);
    EXPECT_FALSE(Exists(folder / "target"));
}

const SourceCase kSourceCases[] = {
    {"Missing", [](const TempFolder& folder) { return folder / "gone.htm"; }, "does not exist"},
    {"Folder",
     [](const TempFolder& folder) {
         fs::create_directory(ToNativePath(folder / "pages.htm"));
         return folder / "pages.htm";
     },
     "is a folder, not a file"},
#ifndef _WIN32
    {"NamedPipe",
     [](const TempFolder& folder) {
         mkfifo(ToNativePath(folder / "pipe.htm").c_str(), 0600);
         return folder / "pipe.htm";
     },
     "is a named pipe (FIFO), not a file"},
    {"NameTooLong",
     [](const TempFolder& folder) { return folder / (std::string(300, 'n') + ".htm"); },
     "cannot be reached: File name too long"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Sources, CopySourceTest, ::testing::ValuesIn(kSourceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The copy answers the bytes it copied, which the content copy's progress adds up in place
// of reading each file's size.
struct CopiedBytesCase {
    const char* name;
    size_t iSize;
};

void PrintTo(const CopiedBytesCase& bytesCase, std::ostream* out) {
    *out << bytesCase.name;
}

class CopiedBytesTest : public ::testing::TestWithParam<CopiedBytesCase> {};

TEST_P(CopiedBytesTest, AnswersTheBytesCopied) {
    TempFolder folder;
    WriteTextFile(folder / "source.bin", std::string(GetParam().iSize, 'x'));
    EXPECT_EQ(CopyFileReplacing(folder / "source.bin", folder / "target.bin"), GetParam().iSize);
}

// A folder's copy measures what it wrote, for the package's manifest, in one pass over the
// bytes however many reads they take.
TEST_P(CopiedBytesTest, AFolderOfCopiesMeasuresWhatItWrote) {
    TempFolder folder;
    std::string sBytes(GetParam().iSize, 'x');
    for (std::size_t i = 0; i < sBytes.size(); i += 4099) {
        sBytes[i] = static_cast<char>('a' + i % 26);  // a piece out of place changes the digest
    }
    WriteTextFile(folder / "source.bin", sBytes);
    FileMeasure measure;
    {
        FolderOfCopies copies(folder / "support", 1);
        measure = copies.Copy(0, folder / "source.bin", "source.bin", {});
        copies.Finish();
    }
    const FileMeasure written = MeasureFile(JoinPath(folder / "support", "source.bin"));
    EXPECT_EQ(measure.bytes, GetParam().iSize);
    EXPECT_EQ(written.bytes, GetParam().iSize);
    EXPECT_EQ(measure.sha256, written.sha256);
}

const CopiedBytesCase kCopiedBytesCases[] = {
    {"Empty", 0},
    {"Small", 3},
    {"LargerThanOneRead", 200 * 1024 + 1},  // a plain read and write takes 128 KiB at a time
};

INSTANTIATE_TEST_SUITE_P(Sizes, CopiedBytesTest, ::testing::ValuesIn(kCopiedBytesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder of copies holds, once finished, the copies before the first one that was not
// made and nothing else: not those after it, nor the folder they were written in.
TEST(FolderOfCopiesTest, HoldsTheCopiesBeforeTheFirstMissingOneOnceFinished) {
    TempFolder folder;
    WriteTextFile(folder / "kept.htm", "kept");
    WriteTextFile(folder / "after.htm", "after");
    fs::create_directory(ToNativePath(folder / "package"));
    const std::string sSupport = folder / JoinPath("package", "support");
    {
        FolderOfCopies support(sSupport, 3);
        support.Copy(0, folder / "kept.htm", "kept.htm", {});
        support.Copy(2, folder / "after.htm", "after.htm", {});
        EXPECT_THROW(support.Copy(1, folder / "gone.htm", "gone.htm", {}), Failure);
        support.Finish();
    }
    EXPECT_EQ(Entries(sSupport), (std::map<std::string, std::string>{{"kept.htm", "kept"}}));
    EXPECT_EQ(Entries(folder / "package"), (std::map<std::string, std::string>{{"support", ""}}));
    EXPECT_THROW((FolderOfCopies{sSupport, 1}), Failure);  // the folder is there
}

#ifndef _WIN32  // there each copy takes its name in the folder itself

// The copies show in the folder all at once. Should a file find its way into the folder
// before them, it is neither replaced nor lost: Finish fails and tells where they are.
TEST(FolderOfCopiesTest, AFileInTheFolderBeforeFinishStaysAndFinishSaysWhereTheCopiesAre) {
    TempFolder folder;
    WriteTextFile(folder / "page.htm", "page");
    const std::string sSupport = folder / "support";
    FolderOfCopies support(sSupport, 1);
    support.Copy(0, folder / "page.htm", "page.htm", {});
    EXPECT_EQ(Entries(sSupport), (std::map<std::string, std::string>{}));
    WriteTextFile(JoinPath(sSupport, "other.txt"), "someone else's");
    try {
        support.Finish();
        ADD_FAILURE() << "finished";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.Description().find("cannot put the copies in " + Quoted(sSupport)),
                  std::string::npos)
            << failure.Description();
    }
    EXPECT_EQ(Entries(sSupport),
              (std::map<std::string, std::string>{{"other.txt", "someone else's"}}));
}

#endif

}  // namespace
}  // namespace glimforge::test

// The setup list of a package whose content files are all marked for registration.
// Workload: the kit's setup list template and 32,767 marked content files (fewer
// for the per-entry rows, which grow with the square of the count).
// Goals: the whole setup list step for 32,767 files in at most 0.5 s, and the
// ActiveX entries at least 50 times faster than with the straightforward write,
// which reads and rewrites the whole file for every entry; both run side by side
// here, and the two must leave the same bytes.
//
// Usage: [GLIMFORGE_BENCH_FULL=1] bench_profile_write [Google Benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/FileDetails.h"
#include "core/content/FileNameOnly.h"
#include "core/generator/PackagePlan.h"
#include "core/generator/SetupList.h"
#include "core/profile/SharedNames.h"
#include "core/platform/NativePath.h"
#include "support/TempFolder.h"

namespace {

using glimforge::test::ReadTextFile;
using glimforge::test::WriteTextFile;

const std::string kTemplate =
    "[Bootstrap]\r\n"
    "SetupTitle=Install\r\n"
    "File1=1,,MSVBVM50.dl_,MSVBVM50.dll,$(WinSysPathSysFile),$(DLLSelfRegister),,1/16/1997 "
    "00:00:00,1347344,5.0.37.24\r\n"
    "\r\n"
    "[Files]\r\n"
    "File1=1,,glimvane.dl_,glimvane.dll,$(WinSysPath),$(DLLSelfRegister),$(Shared),7/24/1998 "
    "23:40:02,135168,1.2.0.209\r\n"
    "\r\n"
    "[Setup]\r\n"
    "Title=Screen Saver Name\r\n"
    "DefProgramGroup=Screen Saver Name\r\n"
    "DefaultDir=$(ProgramFiles)\\Screen Saver Name\r\n"
    "AppExe=Screen Saver Name.scr\r\n"
    "AppToUninstall=Screen Saver Name.scr\r\n";

// A package folder holding the template, and that many listed files, all marked.
class Workload {
public:
    explicit Workload(int iFiles)
        : m_sPackageDirectory(glimforge::WithTrailingSeparator(m_folder.Path())) {
        for (int i = 1; i <= iFiles; ++i) {
            contentFiles.push_back({"C:\\Art\\control" + std::to_string(i) + ".ocx", true});
        }
    }

    void RestoreTemplate() const { WriteTextFile(SetupList(), kTemplate); }
    std::string SetupList() const { return m_sPackageDirectory + "Setup.lst"; }
    const std::string& PackageDirectory() const { return m_sPackageDirectory; }

    std::vector<glimforge::ContentFile> contentFiles;

private:
    glimforge::test::TempFolder m_folder;
    std::string m_sPackageDirectory;
};

std::string_view WithoutBlanksAround(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos
               ? std::string_view()
               : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    const auto upper = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(),
                      [&](char l, char r) { return upper(l) == upper(r); });
}

// The straightforward profile-string write: the whole file read, scanned line by
// line for the section and the key, changed and written out again, for one entry.
// (Enough of the rules for this workload, whose lines all end in CR LF.)
void WriteEntryRereadingTheFile(const std::string& sPath, const std::string& sSection,
                                const std::string& sKey, const std::string& sValue) {
    std::ifstream in(glimforge::ToNativePath(sPath), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string entry = sKey + "=" + sValue + "\r\n";
    size_t insertAt =
        std::string::npos;  // after the last non-blank line of the section, once it is found
    bool bInSection = false;
    for (size_t start = 0; start < text.size();) {
        const size_t next = text.find('\n', start) + 1;
        const std::string_view line(text.data() + start, next - start - 2);
        const std::string_view trimmed = WithoutBlanksAround(line);
        if (!trimmed.empty() && trimmed.front() == '[') {
            if (bInSection) {
                break;
            }
            bInSection = EqualsIgnoringAsciiCase(
                WithoutBlanksAround(trimmed.substr(1, trimmed.find(']') - 1)), sSection);
            insertAt = bInSection ? next : insertAt;
        } else if (bInSection && !trimmed.empty()) {
            const size_t equals = line.find('=');
            if (equals != std::string_view::npos &&
                EqualsIgnoringAsciiCase(WithoutBlanksAround(line.substr(0, equals)), sKey)) {
                text.replace(start, next - start, entry);
                WriteTextFile(sPath, text);
                return;
            }
            insertAt = next;
        }
        start = next;
    }
    if (insertAt == std::string::npos) {
        text += "[" + sSection + "]\r\n" + entry;
    } else {
        text.insert(insertAt, entry);
    }
    WriteTextFile(sPath, text);
}

void ActiveXEntriesRereadingTheFile(Workload& workload) {
    int iNumber = 0;
    for (const glimforge::ContentFile& file : workload.contentFiles) {
        if (file.registerAsActiveX) {
            const std::string sName = glimforge::FileNameOnly(file.path);
            WriteEntryRereadingTheFile(
                workload.SetupList(), glimforge::SharedNames::ActiveXSection(),
                glimforge::SharedNames::ActiveXKeyPrefix() + std::to_string(++iNumber),
                sName + std::string(255 - sName.size(), ' '));
        }
    }
}

void ActiveXEntriesInOneCopy(Workload& workload) {
    glimforge::WriteProfileEntries(workload.SetupList(), [&](glimforge::ProfileFile& setupList) {
        glimforge::WriteActiveXEntries(setupList, glimforge::ActiveXControls(workload.contentFiles));
    });
}

double SecondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration writes into a fresh copy of the template; the copying is not timed.
void RunOnFreshTemplates(benchmark::State& state, const Workload& workload,
                         const std::function<void()>& write) {
    for (auto _ : state) {
        state.PauseTiming();
        workload.RestoreTemplate();
        state.ResumeTiming();
        write();
    }
}

void BM_WriteSetupList(benchmark::State& state) {
    Workload workload(static_cast<int>(state.range(0)));
    RunOnFreshTemplates(state, workload, [&] {
        glimforge::WriteSetupList(glimforge::ActiveXControls(workload.contentFiles),
                                  glimforge::PackageLayout("", workload.PackageDirectory(), "Night Sky"));
    });
}

void BM_ActiveXEntriesInOneCopy(benchmark::State& state) {
    Workload workload(static_cast<int>(state.range(0)));
    RunOnFreshTemplates(state, workload, [&] { ActiveXEntriesInOneCopy(workload); });
}

// Times the straightforward write, then the one-copy write of the same workload
// (its best of five), and counts how many times faster the one copy is.
void BM_ActiveXEntriesRereadingTheFile(benchmark::State& state) {
    Workload workload(static_cast<int>(state.range(0)));
    double rereadingSeconds = 0;
    RunOnFreshTemplates(state, workload, [&] {
        rereadingSeconds += SecondsOf([&] { ActiveXEntriesRereadingTheFile(workload); });
    });
    const std::string sRereading = ReadTextFile(workload.SetupList());
    double oneCopySeconds = 0;
    for (int round = 0; round < 5; ++round) {
        workload.RestoreTemplate();
        const double seconds = SecondsOf([&] { ActiveXEntriesInOneCopy(workload); });
        oneCopySeconds = round == 0 ? seconds : std::min(oneCopySeconds, seconds);
    }
    // The comparison counts only if both ways leave the same file.
    if (ReadTextFile(workload.SetupList()) != sRereading) {
        state.SkipWithError("the two ways wrote different setup lists");
    }
    state.counters["one_copy_ms"] = oneCopySeconds * 1000;
    state.counters["times_faster"] =
        rereadingSeconds / static_cast<double>(state.iterations()) / oneCopySeconds;
}

}  // namespace

BENCHMARK(BM_WriteSetupList)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveXEntriesInOneCopy)
    ->Arg(1024)
    ->Arg(4096)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveXEntriesRereadingTheFile)
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(4096)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // At 32,767 files the straightforward write runs for a quarter of an hour or
    // more, so that row runs only on request; the rows above show how it grows.
    if (std::getenv("GLIMFORGE_BENCH_FULL") != nullptr) {
        benchmark::RegisterBenchmark("BM_ActiveXEntriesRereadingTheFile",
                                     BM_ActiveXEntriesRereadingTheFile)
            ->Arg(32767)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

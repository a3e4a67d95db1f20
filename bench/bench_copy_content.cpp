// Copying the content files into the package, side by side with cp(1) copying the
// same files into an empty folder, and with the same step without its progress reports.
// Workloads: large, 2,000 files of 64 KiB and two of 256 MiB; small, 32,767 files of 20
// bytes, where the system's work for each file is most of the copy.
// Goals: the content copy takes at most 1.2 times as long as cp; its progress reports
// (the bytes as they are copied and each file as it is whole, against the total from
// before the copy, drawn as the terminal's progress bar) cost at most 2 % of the copy.
// The content copy also hashes every byte for the package's manifest, which cp does not.
//
// Usage: bench_copy_content [ROUNDS] [WORK_FOLDER] [large|small]
//        (defaults: 10 rounds, the temporary folder, large)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/generator/CopyProgressCounter.h"
#include "core/generator/CopySteps.h"
#include "core/headless/ConsoleReporter.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void WriteFileOfSize(const fs::path& path, size_t size) {
    std::vector<char> block(1 << 16);
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>((i * 131 + path.filename().native().size()) & 0xFF);
    }
    std::ofstream file(path, std::ios::binary);
    for (size_t written = 0; written < size; written += block.size()) {
        file.write(block.data(),
                   static_cast<std::streamsize>(std::min(block.size(), size - written)));
    }
}

std::vector<std::string> MakeContent(const fs::path& folder, bool bSmall) {
    fs::create_directories(folder);
    std::vector<std::string> paths;
    const int iPages = bSmall ? 32767 : 2000;
    for (int i = 0; i < iPages; ++i) {
        paths.push_back((folder / ("page" + std::to_string(i) + ".htm")).string());
        WriteFileOfSize(paths.back(), bSmall ? 20 : 64 * 1024);
    }
    for (const char* name : {"movie1.avi", "movie2.avi"}) {
        if (!bSmall) {
            paths.push_back((folder / name).string());
            WriteFileOfSize(paths.back(), 256u * 1024 * 1024);
        }
    }
    return paths;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

std::vector<glimforge::PlannedCopy> ContentFiles(const std::vector<std::string>& paths) {
    std::vector<glimforge::PlannedCopy> contentFiles;
    for (const std::string& path : paths) {
        contentFiles.push_back({path, {}, std::nullopt, {}});
    }
    return contentFiles;
}

glimforge::PackageLayout Layout(const fs::path& package) {
    return glimforge::PackageLayout("", glimforge::WithTrailingSeparator(package.string()),
                                    "Bench");
}

// The files' total as the pre-flight check finds it before the build.
std::uintmax_t ContentBytes(const std::vector<std::string>& paths) {
    std::uintmax_t bytes = 0;
    for (const std::string& path : paths) {
        bytes += glimforge::SizeOfFile(path).value_or(0);
    }
    return bytes;
}

// The step as --build runs it on a terminal, handed the check's total: every report
// reaches the progress bar, which draws into a stream that goes nowhere.
double TimeContentCopy(const std::vector<std::string>& paths, std::uintmax_t contentBytes,
                       const fs::path& package) {
    fs::create_directories(package);
    std::ostream nowhere(nullptr);
    glimforge::ConsoleReporter reporter(nowhere, nowhere, glimforge::ConsoleStyle::ProgressBar);
    const auto start = Clock::now();
    glimforge::CopyContentFiles(ContentFiles(paths), Layout(package), contentBytes, reporter);
    return Seconds(Clock::now() - start);
}

// Hears of the steps and failures only: the progress reports go unheard.
class SilentReporter : public glimforge::GenerationReporter {
public:
    void StepStarting(glimforge::GenerationStep) override {}
    void StepFailed(glimforge::GenerationStep, const std::string&) override {}
    void SetupKitCopyFailed(const std::string&, const std::string&, const std::string&) override {}
};

// The same step with its progress switched off: no total handed to it and no report drawn,
// the copies (two at a time, as the step makes them) alone.
double TimeContentCopyWithoutProgress(const std::vector<std::string>& paths,
                                      const fs::path& package) {
    fs::create_directories(package);
    SilentReporter reporter;
    const auto start = Clock::now();
    glimforge::CopyContentFiles(ContentFiles(paths), Layout(package), std::nullopt, reporter);
    return Seconds(Clock::now() - start);
}

// The progress work alone, without copying: the bytes and the file counted for each file,
// and every report reaching the terminal's bar, as the copies' threads do it for files
// smaller than the piece the copy counts.
double TimeProgressAlone(size_t iFiles, std::uintmax_t contentBytes) {
    std::ostream nowhere(nullptr);
    glimforge::ConsoleReporter reporter(nowhere, nowhere, glimforge::ConsoleStyle::ProgressBar);
    const std::uintmax_t iBytesEach = contentBytes / iFiles;
    const auto start = Clock::now();
    glimforge::CopyProgressCounter progress(glimforge::GenerationStep::ContentCopy, iFiles,
                                            contentBytes, reporter);
    for (size_t i = 0; i < iFiles; ++i) {
        progress.FileCopied(iBytesEach);  // a file smaller than a counted piece
    }
    return Seconds(Clock::now() - start);
}

// cp copying the content folder's files, which are the listed ones, into the target.
double TimeCp(const fs::path& content, const fs::path& target) {
    std::string sContent = (content / ".").string();
    std::string sTarget = target.string();
    char* arguments[] = {const_cast<char*>("cp"), const_cast<char*>("-r"), const_cast<char*>("--"),
                         sContent.data(), sTarget.data(), nullptr};
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp("cp", arguments);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = Seconds(Clock::now() - start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cp failed\n");
        std::exit(1);
    }
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Best(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const fs::path work =
        (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "glimforge-bench-copy";
    const bool bSmall = argc > 3 && std::string(argv[3]) == "small";
    fs::remove_all(work);
    std::printf("Preparing %s in %s\n",
                bSmall ? "32,767 files of 20 bytes" : "2,000 files of 64 KiB and two of 256 MiB",
                work.c_str());
    const std::vector<std::string> paths = MakeContent(work / "content", bSmall);
    const std::uintmax_t contentBytes = ContentBytes(paths);

    std::vector<double> ours, cp, withoutProgress, progressAlone;
    for (int round = 0; round < rounds; ++round) {
        // Each goes first in turn, so that none always meets a warmer page cache, and
        // each copy starts with no dirty pages from the one before, so that none pays
        // for another's write-back.
        const auto runOurs = [&] {
            ::sync();
            ours.push_back(TimeContentCopy(paths, contentBytes, work / "package"));
        };
        const auto runWithoutProgress = [&] {
            ::sync();
            withoutProgress.push_back(
                TimeContentCopyWithoutProgress(paths, work / "package-quiet"));
        };
        const auto runCp = [&] {
            ::sync();
            cp.push_back(TimeCp(work / "content", work / "cp-target"));
        };
        const std::function<void()> order[] = {runOurs, runWithoutProgress, runCp};
        for (int i = 0; i < 3; ++i) {
            order[(round + i) % 3]();
        }
        progressAlone.push_back(TimeProgressAlone(paths.size(), contentBytes));
        std::printf(
            "round %d: content copy %.3f s, without progress %.3f s, cp %.3f s, progress alone "
            "%.3f ms\n",
            round + 1, ours.back(), withoutProgress.back(), cp.back(), progressAlone.back() * 1000);
        fs::remove_all(work / "package");
        fs::remove_all(work / "package-quiet");
        fs::remove_all(work / "cp-target");
    }
    // The disk of a shared machine makes single runs noisy; the best run of each is
    // the one least disturbed, and the goals are judged on it.
    const double ratio = Best(ours) / Best(cp);
    const double progressCost = Best(ours) / Best(withoutProgress) - 1.0;
    std::printf(
        "median: content copy %.3f s, without progress %.3f s, cp %.3f s, ratio to cp %.2f\n",
        Median(ours), Median(withoutProgress), Median(cp), Median(ours) / Median(cp));
    std::printf("best:   content copy %.3f s, cp %.3f s, ratio %.2f (goal: at most 1.20) %s\n",
                Best(ours), Best(cp), ratio, ratio <= 1.2 ? "MET" : "NOT MET");
    std::printf(
        "progress: best with %.3f s, without %.3f s, cost %+.1f %% (goal: at most 2 %%) %s\n",
        Best(ours), Best(withoutProgress), progressCost * 100,
        progressCost <= 0.02 ? "MET" : "NOT MET");
    std::vector<double> pairedCosts;  // each round's copy against its neighbour without progress
    for (size_t i = 0; i < ours.size(); ++i) {
        pairedCosts.push_back(ours[i] / withoutProgress[i] - 1.0);
    }
    std::printf("progress: median of the rounds' costs %+.1f %%\n", Median(pairedCosts) * 100);
    std::printf("progress alone: median %.3f ms, %.3f %% of the best copy without progress\n",
                Median(progressAlone) * 1000, Median(progressAlone) / Best(withoutProgress) * 100);
    fs::remove_all(work);
    return ratio <= 1.2 && progressCost <= 0.02 ? 0 : 1;
}

// Copying the content files into the package, side by side with cp(1) copying the
// same files into an empty folder. Workload: 2,000 files of 64 KiB and two of 256 MiB.
// Goal: the content copy takes at most 1.2 times as long as cp.
//
// Usage: bench_copy_content [ROUNDS] [WORK_FOLDER]   (defaults: 10 rounds, the temporary folder)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/generator/CopySteps.h"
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
        file.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), size - written)));
    }
}

std::vector<std::string> MakeContent(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<std::string> paths;
    for (int i = 0; i < 2000; ++i) {
        paths.push_back((folder / ("page" + std::to_string(i) + ".htm")).string());
        WriteFileOfSize(paths.back(), 64 * 1024);
    }
    for (const char* name : {"movie1.avi", "movie2.avi"}) {
        paths.push_back((folder / name).string());
        WriteFileOfSize(paths.back(), 256u * 1024 * 1024);
    }
    return paths;
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double TimeContentCopy(const std::vector<std::string>& paths, const fs::path& package) {
    fs::create_directories(package);
    const auto start = Clock::now();
    std::vector<glimforge::ContentFile> contentFiles;
    for (const std::string& path : paths) {
        contentFiles.push_back({path, false});
    }
    glimforge::CopyContentFiles(contentFiles,
                                glimforge::PackageLayout("", glimforge::WithTrailingSeparator(package.string()), "Bench"));
    return Seconds(Clock::now() - start);
}

double TimeCp(const std::vector<std::string>& paths, const fs::path& target) {
    fs::create_directories(target);
    std::vector<char*> arguments{const_cast<char*>("cp"), const_cast<char*>("--")};
    for (const std::string& path : paths) {
        arguments.push_back(const_cast<char*>(path.c_str()));
    }
    std::string targetText = target.string() + "/";
    arguments.push_back(targetText.data());
    arguments.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp("cp", arguments.data());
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
    const fs::path work = (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "glimforge-bench-copy";
    fs::remove_all(work);
    std::printf("Preparing 2,000 files of 64 KiB and two of 256 MiB in %s\n", work.c_str());
    const std::vector<std::string> paths = MakeContent(work / "content");

    std::vector<double> ours, cp;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so that neither always meets a warmer page cache.
        const bool oursFirst = round % 2 == 0;
        // Each copy starts with no dirty pages from the one before, so that neither
        // pays for the other's write-back.
        const auto runOurs = [&] {
            ::sync();
            ours.push_back(TimeContentCopy(paths, work / "package"));
        };
        const auto runCp = [&] {
            ::sync();
            cp.push_back(TimeCp(paths, work / "cp-target"));
        };
        oursFirst ? runOurs() : runCp();
        oursFirst ? runCp() : runOurs();
        std::printf("round %d: content copy %.3f s, cp %.3f s\n", round + 1, ours.back(), cp.back());
        fs::remove_all(work / "package");
        fs::remove_all(work / "cp-target");
    }
    // The disk of a shared machine makes single runs noisy; the best run of each is
    // the one least disturbed, and the goal is judged on it.
    const double ratio = Best(ours) / Best(cp);
    std::printf("median: content copy %.3f s, cp %.3f s, ratio %.2f\n", Median(ours), Median(cp),
                Median(ours) / Median(cp));
    std::printf("best:   content copy %.3f s, cp %.3f s, ratio %.2f (goal: at most 1.20) %s\n", Best(ours),
                Best(cp), ratio, ratio <= 1.2 ? "MET" : "NOT MET");
    fs::remove_all(work);
    return ratio <= 1.2 ? 0 : 1;
}

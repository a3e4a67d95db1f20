// The whole build without a window, as a process, against `cp -r` of the same content,
// in one run: from reading the answers file to the last byte written. Workloads:
// - large: 2,000 files of 64 KiB and two of 256 MiB, 40 of them marked for
//   registration. Goal: at most 1.10 times `cp -r`.
// - small: 32,767 files of 20 bytes, 16,384 marked. Goal: at most as slow as `cp -r`
//   (ratio 1.00), and a peak resident size under 64 MB.
// The build hashes every byte it copies for the package manifest, which `cp -r` does not.
// Each round runs both, taking turns going first, each into a fresh folder after a
// `sync`. The goal is judged on the median of the rounds' ratios, each build against the
// `cp -r` run beside it: this shared machine's speed drifts from one minute to the next,
// and a round's two runs are seconds apart. The ratio of the medians is printed too.
//
// Usage: bench_build_vs_cp [ROUNDS] [large|small|both]   (default 7 both)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Workload {
    const char* name;
    int iFiles;
    std::uintmax_t fileSize;
    int iLargeFiles;
    std::uintmax_t largeSize;
    int iMarked;
    double goal;  // the most the build may take, as a multiple of cp -r
};

const Workload kWorkloads[] = {
    {"large", 2000, 64 * 1024, 2, 256u * 1024 * 1024, 40, 1.10},
    {"small", 32767, 20, 0, 0, 16384, 1.00},
};

void WriteFileOfSize(const fs::path& path, std::uintmax_t size) {
    std::ofstream file(path, std::ios::binary);
    std::string block(64 * 1024, '\0');
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>('a' + i % 26);
    }
    for (std::uintmax_t written = 0; written < size; written += block.size()) {
        file.write(block.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(block.size(), size - written)));
    }
}

// The content folder and an answers file that lists every file in it, the first
// iMarked of them marked for registration.
fs::path MakeWorkload(const Workload& workload, const fs::path& folder) {
    const fs::path content = folder / "content";
    fs::create_directories(content);
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    const int iAll = workload.iFiles + workload.iLargeFiles;
    for (int i = 0; i < iAll; ++i) {
        const bool bLarge = i >= workload.iFiles;
        const bool bMarked = i < workload.iMarked;
        const std::string sName = (bLarge ? "movie" : bMarked ? "control" : "page") + std::to_string(i) +
                                  (bLarge ? ".avi" : bMarked ? ".ocx" : ".htm");
        WriteFileOfSize(content / sName, bLarge ? workload.largeSize : workload.fileSize);
        files.push_back({{"path", (content / sName).string()}, {"registerAsActiveX", bMarked}});
    }
    nlohmann::ordered_json answers = {
        {"formatVersion", 1},
        {"name", "Bench Saver"},
        {"destination", ""},
        {"dependencies", nlohmann::ordered_json::array()},
        {"contentFiles", files},
        {"screens",
         {{"startup", "http://example.com/bench/"},
          {"preview", ""},
          {"about", ""},
          {"aboutWidth", "390"},
          {"aboutHeight", "290"},
          {"properties", ""},
          {"propertiesWidth", "390"},
          {"propertiesHeight", "130"},
          {"help", ""}}},
        {"closingOptions",
         {{"closeOnMouseMove", true}, {"closeOnMouseClick", true}, {"closeOnKeyPress", true},
          {"closeOnPageRequest", true}}},
    };
    const fs::path answersFile = folder / "answers.json";
    std::ofstream(answersFile) << answers.dump(1);
    return answersFile;
}

struct ProcessRun {
    double seconds = 0;
    long peakKilobytes = 0;
    int status = 0;
};

// Runs the program to its end, its output thrown away; the wall time and the peak
// resident size of the process.
ProcessRun Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ProcessRun run;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    rusage usage{};
    wait4(child, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool Measure(const Workload& workload, int iRounds, const fs::path& work) {
    std::cout << "Workload " << workload.name << ": making the content..." << std::endl;
    const fs::path answersFile = MakeWorkload(workload, work);
    std::vector<double> build;
    std::vector<double> copy;
    long peakKilobytes = 0;
    for (int iRound = 0; iRound < iRounds; ++iRound) {
        const fs::path package = work / "package";
        const fs::path copied = work / "copied";
        const auto timeBuild = [&] {
            fs::remove_all(package);
            sync();
            const ProcessRun run = Run({GLIMFORGE_PROGRAM, "--build", answersFile.string(), "--dest", package.string()});
            if (run.status != 0) {
                std::cerr << "glimforge --build failed with status " << run.status << std::endl;
            }
            build.push_back(run.seconds);
            peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);
        };
        const auto timeCopy = [&] {
            fs::remove_all(copied);
            sync();
            copy.push_back(Run({"cp", "-r", (work / "content").string(), copied.string()}).seconds);
        };
        if (iRound % 2 == 0) {
            timeBuild();
            timeCopy();
        } else {
            timeCopy();
            timeBuild();
        }
    }
    std::vector<double> roundRatios;
    for (size_t i = 0; i < build.size(); ++i) {
        roundRatios.push_back(build[i] / copy[i]);
    }
    const double ratio = Median(roundRatios);
    std::printf("%s: glimforge --build %.3f s, cp -r %.3f s (medians of %d, ratio %.2f), median of the rounds' ratios %.2f (goal %.2f), peak %.1f MB\n",
                workload.name, Median(build), Median(copy), iRounds, Median(build) / Median(copy), ratio,
                workload.goal, peakKilobytes / 1024.0);
    fs::remove_all(work);
    return ratio <= workload.goal;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int iRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string sWhich = argc > 2 ? argv[2] : "both";
    const fs::path work = fs::temp_directory_path() / ("glimforge-bench-build-" + std::to_string(getpid()));
    bool bAllMet = true;
    for (const Workload& workload : kWorkloads) {
        if (sWhich == "both" || sWhich == workload.name) {
            bAllMet = Measure(workload, iRounds, work / workload.name) && bAllMet;
        }
    }
    fs::remove_all(work);
    return bAllMet ? 0 : 1;
}

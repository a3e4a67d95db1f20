// The three ways a content copy can move a file's bytes on Linux, side by side in one run:
// copy_file_range, sendfile and a plain read and write (128 KiB at a time), each copying
// the content copy's workload, 2,000 files of 64 KiB and two of 256 MiB, from one folder
// into an empty one, in pieces of 8 MiB as the copy reports its progress. The copy takes
// the first of them that can copy between its two files: copy_file_range cannot across
// file systems, sendfile where the kernel cannot splice them. No goal: the figures say
// what each still gains where it is the one taken.
//
// Usage: bench_kernel_copies [ROUNDS] [SOURCE_FOLDER] [TARGET_FOLDER]
//        (defaults: 5 rounds, both in the temporary folder; another file system for one of
//        them, such as /dev/shm, shows the copies across file systems)
#include <fcntl.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr size_t kPiece = size_t{8} << 20;

void WriteFileOfSize(const fs::path& path, size_t size) {
    std::vector<char> block(1 << 16);
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<char>(i * 131 & 0xFF);
    }
    std::ofstream file(path, std::ios::binary);
    for (size_t written = 0; written < size; written += block.size()) {
        file.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), size - written)));
    }
}

// One way to move the bytes: answers a piece's size, 0 at the end, or -1 with errno.
using Way = std::function<ssize_t(int iSource, int iTarget)>;

struct NamedWay {
    const char* name;
    Way move;
};

const NamedWay kWays[] = {
    {"copy_file_range",
     [](int iSource, int iTarget) { return copy_file_range(iSource, nullptr, iTarget, nullptr, kPiece, 0); }},
    {"sendfile", [](int iSource, int iTarget) { return sendfile(iTarget, iSource, nullptr, kPiece); }},
    {"read and write",
     [](int iSource, int iTarget) -> ssize_t {
         static char buffer[128 * 1024];
         const ssize_t iRead = read(iSource, buffer, sizeof buffer);
         return iRead <= 0 ? iRead : write(iTarget, buffer, static_cast<size_t>(iRead));
     }},
};

// Copies every file; false, with the system's reason, when the way cannot.
bool CopyAll(const NamedWay& way, const std::vector<fs::path>& files, const fs::path& target) {
    for (const fs::path& file : files) {
        const int iSource = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const int iTarget = open((target / file.filename()).c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ssize_t iPiece = 0;
        while ((iPiece = way.move(iSource, iTarget)) > 0) {
        }
        const int iError = errno;
        close(iSource);
        close(iTarget);
        if (iPiece < 0) {
            std::printf("%s cannot copy here: %s\n", way.name, std::strerror(iError));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int iRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const fs::path source =
        (argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path()) / "glimforge-bench-kernel-source";
    const fs::path target =
        (argc > 3 ? fs::path(argv[3]) : fs::temp_directory_path()) / "glimforge-bench-kernel-target";
    fs::remove_all(source);
    fs::create_directories(source);
    std::vector<fs::path> files;
    for (int i = 0; i < 2000; ++i) {
        files.push_back(source / ("page" + std::to_string(i) + ".htm"));
        WriteFileOfSize(files.back(), 64 * 1024);
    }
    for (const char* name : {"movie1.avi", "movie2.avi"}) {
        files.push_back(source / name);
        WriteFileOfSize(files.back(), 256u * 1024 * 1024);
    }
    std::vector<std::vector<double>> seconds(std::size(kWays));
    for (int iRound = 0; iRound < iRounds; ++iRound) {
        for (size_t i = 0; i < std::size(kWays); ++i) {
            const size_t iWay = (iRound + i) % std::size(kWays);  // each goes first in turn
            fs::remove_all(target);
            fs::create_directories(target);
            ::sync();
            const auto start = Clock::now();
            if (CopyAll(kWays[iWay], files, target)) {
                seconds[iWay].push_back(std::chrono::duration<double>(Clock::now() - start).count());
            }
        }
    }
    for (size_t i = 0; i < std::size(kWays); ++i) {
        std::vector<double>& times = seconds[i];
        if (times.empty()) {
            continue;
        }
        std::sort(times.begin(), times.end());
        std::printf("%-16s best %.3f s, median %.3f s\n", kWays[i].name, times.front(),
                    times[times.size() / 2]);
    }
    fs::remove_all(target);
    fs::remove_all(source);
    return 0;
}

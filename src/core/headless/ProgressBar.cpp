/*
 * Builds the one-line text of a copy's progress for the console: a bar of cells, the file count,
 * the bytes in one shared unit, and the rate and time left when a rate is given. Byte amounts step
 * by 1024 from B to TB, and durations print as m:ss or h:mm:ss.
 */
#include "core/headless/ProgressBar.h"

#include <cstdio>

namespace glimforge {

namespace {

constexpr int kBarCells = 12;
const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB"};

// The unit that shows the amount with at most four digits before the point.
int UnitOf(std::uintmax_t bytes) {
    int iUnit = 0;
    double dAmount = static_cast<double>(bytes);
    // The loop stops at TB, so larger amounts stay in TB with more digits. For example, 1536 bytes
    // divides once to 1.5 and lands on KB.
    while (dAmount >= 1024.0 && iUnit + 1 < static_cast<int>(std::size(kUnits))) {
        dAmount /= 1024.0;
        ++iUnit;
    }
    return iUnit;
}

// The amount in the unit, without the unit's name: whole bytes, else one decimal.
std::string InUnit(std::uintmax_t bytes, int iUnit) {
    if (iUnit == 0) {
        return std::to_string(bytes);
    }
    double dAmount = static_cast<double>(bytes);
    for (int i = 0; i < iUnit; ++i) {
        dAmount /= 1024.0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", dAmount);
    return text;
}

std::string Bar(const CopyProgress& progress) {
    std::uintmax_t done = progress.bytesDone;
    std::uintmax_t total = progress.bytesTotal;
    if (!progress.bytesCounted || total == 0) {  // no byte total, or only empty files
        done = progress.filesDone;
        total = progress.filesTotal;
    }
    // Integer division rounds down: 312.5 of 540.0 MB fills 6 of the 12 cells, since 312.5*12/540
    // is 6.94. A zero file total shows the bar full.
    const auto iFilled = static_cast<int>(total == 0 ? kBarCells : done * kBarCells / total);
    return "[" + std::string(static_cast<size_t>(iFilled), '#') +
           std::string(static_cast<size_t>(kBarCells - iFilled), '.') + "]";
}

std::string Duration(double dSeconds) {
    // The value is rounded to the nearest second before it is split, so 65.4 prints as 1:05 and
    // 3725 prints as 1:02:05.
    const auto iSeconds = static_cast<long long>(dSeconds + 0.5);
    char text[32];
    if (iSeconds >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", iSeconds / 3600, iSeconds / 60 % 60,
                      iSeconds % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", iSeconds / 60, iSeconds % 60);
    }
    return text;
}

}  // namespace

std::string ByteAmount(std::uintmax_t bytes) {
    const int iUnit = UnitOf(bytes);
    return InUnit(bytes, iUnit) + " " + kUnits[iUnit];
}

std::string ProgressBarLine(const CopyProgress& progress, std::optional<double> bytesPerSecond) {
    std::string sLine = Bar(progress) + "  " + std::to_string(progress.filesDone) + "/" +
                        std::to_string(progress.filesTotal) + " files";
    if (!progress.bytesCounted) {
        return sLine;
    }
    // Both amounts use the total's unit so they compare at a glance: 800 KB of 2 MB prints as
    // 0.8/2.0 MB.
    const int iUnit = UnitOf(progress.bytesTotal);
    sLine += "  " + InUnit(progress.bytesDone, iUnit) + "/" + InUnit(progress.bytesTotal, iUnit) +
             " " + kUnits[iUnit];
    if (!bytesPerSecond || *bytesPerSecond <= 0.0) {
        return sLine + "  --/s  -- left";
    }
    // The time left is the bytes left divided by the rate: 227.5 MB left at 85.2 MB/s gives 2.67
    // seconds, printed as 0:03.
    const double dLeft =
        static_cast<double>(progress.bytesTotal - progress.bytesDone) / *bytesPerSecond;
    return sLine + "  " + ByteAmount(static_cast<std::uintmax_t>(*bytesPerSecond)) + "/s  " +
           Duration(dLeft) + " left";
}

}  // namespace glimforge

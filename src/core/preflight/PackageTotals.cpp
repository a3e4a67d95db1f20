/*
 * Counts every file and its bytes, and separately counts the files marked bContent and their
 * bytes.
 */
#include "core/preflight/PackageTotals.h"

namespace glimforge {

PackageTotals TotalsOf(const std::vector<PackageFile>& files) {
    PackageTotals totals;
    for (const PackageFile& file : files) {
        ++totals.files;
        totals.bytes += file.bytes;
        if (file.bContent) {
            ++totals.contentFiles;
            totals.contentBytes += file.bytes;
        }
    }
    return totals;
}

}  // namespace glimforge

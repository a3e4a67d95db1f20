/*
 * Names are a random per-process base plus a scaled call count; they are tried one after another
 * until make answers true.
 */
#include "core/platform/TemporaryName.h"

#include <atomic>
#include <cstdint>
#include <random>

#include "core/platform/NativePath.h"

namespace glimforge {

namespace {

// Names taken by others are passed over; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

}  // namespace

std::string TemporaryName() {
    static const std::uint32_t kProcessBase = std::random_device{}();
    static std::atomic<std::uint32_t> nextNumber{0};
    // The multiplier is odd, so with unsigned wrap-around the first 2^32 calls of a process get
    // different numbers.
    std::uint32_t iNumber = kProcessBase + nextNumber++ * 2654435761u;
    static const char kHex[] = "0123456789abcdef";
    std::string sName = "~glf00000000.tmp";
    // Writes the lowest hex digit at index 11 and the highest at 4: 0x1A2B3C4D gives
    // "~glf1a2b3c4d.tmp".
    for (size_t i = 11; i >= 4; --i) {
        sName[i] = kHex[iNumber & 0xF];
        iNumber >>= 4;
    }
    return sName;
}

std::filesystem::path MakeUnderTemporaryName(
    const std::filesystem::path& folder, const std::function<bool(const std::filesystem::path&)>& make) {
    std::filesystem::path path;
    for (int i = 0; i < kNameAttempts; ++i) {
        path = folder / ToNativePath(TemporaryName());
        if (make(path)) {
            break;
        }
    }
    // After kNameAttempts refusals, this is the last path tried even though make did not take it.
    return path;
}

}  // namespace glimforge

#include "core/platform/TemporaryName.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <random>

#include "core/platform/NativePath.h"

namespace glimforge {

namespace {

// Names taken by others are passed over; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

const std::string kPrefix = "~glf";
const std::string kSuffix = ".tmp";
constexpr size_t kDigits = 8;
const char kHex[] = "0123456789abcdef";

}  // namespace

std::string TemporaryName() {
    static const std::uint32_t kProcessBase = std::random_device{}();
    static std::atomic<std::uint32_t> nextNumber{0};
    std::uint32_t iNumber = kProcessBase + nextNumber++ * 2654435761u;
    std::string sDigits(kDigits, '0');
    for (size_t i = kDigits; i-- > 0;) {
        sDigits[i] = kHex[iNumber & 0xF];
        iNumber >>= 4;
    }
    return kPrefix + sDigits + kSuffix;
}

bool IsTemporaryName(const std::string& sName) {
    return sName.size() == kPrefix.size() + kDigits + kSuffix.size() &&
           sName.compare(0, kPrefix.size(), kPrefix) == 0 &&
           sName.compare(kPrefix.size() + kDigits, kSuffix.size(), kSuffix) == 0 &&
           sName.find_first_not_of(kHex, kPrefix.size()) == kPrefix.size() + kDigits;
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
    return path;
}

}  // namespace glimforge

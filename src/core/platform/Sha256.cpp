/*
 * Writes a digest as lower-case hex, two digits per byte, high half first: 0xA7 becomes "a7".
 */
#include "core/platform/Sha256.h"

namespace glimforge {

std::string HexDigits(const unsigned char* digest, std::size_t iCount) {
    static const char kDigits[] = "0123456789abcdef";
    std::string sHex;
    sHex.reserve(iCount * 2);
    for (std::size_t i = 0; i < iCount; ++i) {
        sHex += kDigits[digest[i] >> 4];
        sHex += kDigits[digest[i] & 0x0F];
    }
    return sHex;
}

}  // namespace glimforge

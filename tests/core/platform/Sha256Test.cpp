/*
 * Checks Sha256 against published test vectors. Each input is fed through Add in pieces of a given
 * size, and HexDigest is compared with the known digest. The odd piece sizes make bytes cross the
 * 64-byte block boundaries between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/platform/Sha256.h"

namespace glimforge::test {
namespace {

struct DigestCase {
    const char* name;
    std::string bytes;
    std::size_t iPiece;  // the bytes are added this many at a time
    const char* digest;
};

// Lets gtest print a failing parameter by its name instead of dumping up to a million bytes.
void PrintTo(const DigestCase& row, std::ostream* out) {
    *out << row.name;
}

class Sha256Test : public ::testing::TestWithParam<DigestCase> {};

// The published test vectors, whole and in pieces that cross the hash's 64-byte blocks.
TEST_P(Sha256Test, DigestOfTheBytes) {
    const DigestCase& row = GetParam();
    Sha256 hash;
    // The last piece is whatever remains: a million bytes in pieces of 999 make 1001 full pieces,
    // 999999 bytes, then 1 byte.
    for (std::size_t i = 0; i < row.bytes.size(); i += row.iPiece) {
        hash.Add(row.bytes.data() + i, std::min(row.iPiece, row.bytes.size() - i));
    }
    EXPECT_EQ(hash.HexDigest(), row.digest);
}

// The Empty row never enters the loop, so its digest comes from the padding alone.
const DigestCase kDigestCases[] = {
    {"Empty", "", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"Abc", "abc", 3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"TwoBlocksByteByByte", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"MillionAInOddPieces", std::string(1000000, 'a'), 999,
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

INSTANTIATE_TEST_SUITE_P(Vectors, Sha256Test, ::testing::ValuesIn(kDigestCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace glimforge::test

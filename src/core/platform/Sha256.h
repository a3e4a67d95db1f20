#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace glimforge {

// SHA-256 of bytes handed in pieces, from the system's own cryptography: OpenSSL's
// libcrypto on Linux, CNG on Windows. A Failure when the system cannot hash.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(const char* data, std::size_t iCount);

    // The digest of everything added, as 64 lower-case hexadecimal digits; nothing may be
    // added after it.
    std::string HexDigest();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The digest's 32 bytes as 64 lower-case hexadecimal digits.
std::string HexDigits(const unsigned char* digest, std::size_t iCount);

}  // namespace glimforge

/*
 * Computes a SHA-256 digest with Windows CNG. The constructor opens the algorithm and a hash
 * object, Add feeds bytes over any number of calls, and HexDigest finishes the hash and answers it
 * as hex digits. Every failing CNG call throws a Failure that carries the NTSTATUS.
 */
#include "core/platform/Sha256.h"

#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include "core/platform/Failure.h"

namespace glimforge {

struct Sha256::State {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    // The hash is destroyed before the provider it was made from.
    ~State() {
        if (hash != nullptr) {
            BCryptDestroyHash(hash);
        }
        if (algorithm != nullptr) {
            BCryptCloseAlgorithmProvider(algorithm, 0);
        }
    }
};

namespace {

constexpr ULONG kDigestBytes = 32;

void Require(NTSTATUS status, const char* sWhat) {
    if (!BCRYPT_SUCCESS(status)) {
        throw Failure(std::string("SHA-256 failed: Windows could not ") + sWhat + ".",
                      static_cast<int>(status));
    }
}

}  // namespace

Sha256::Sha256() : m_state(std::make_unique<State>()) {
    Require(BCryptOpenAlgorithmProvider(&m_state->algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0),
            "start a hash");
    Require(BCryptCreateHash(m_state->algorithm, &m_state->hash, nullptr, 0, nullptr, 0, 0),
            "start a hash");
}

Sha256::~Sha256() = default;

void Sha256::Add(const char* data, std::size_t iCount) {
    // CNG takes at most 4 GiB a call.
    constexpr std::size_t kMostAtOnce = 1u << 30;
    while (iCount > 0) {
        // Chunks of at most 1 GiB keep each count within a ULONG, so 3 GiB goes in three calls.
        const std::size_t iNow = iCount < kMostAtOnce ? iCount : kMostAtOnce;
        Require(BCryptHashData(m_state->hash, reinterpret_cast<PUCHAR>(const_cast<char*>(data)),
                               static_cast<ULONG>(iNow), 0),
                "hash the bytes");
        data += iNow;
        iCount -= iNow;
    }
}

std::string Sha256::HexDigest() {
    unsigned char digest[kDigestBytes];
    // Finishing uses up the hash object, so the digest can be taken only once.
    Require(BCryptFinishHash(m_state->hash, digest, kDigestBytes, 0), "finish the hash");
    return HexDigits(digest, kDigestBytes);
}

}  // namespace glimforge

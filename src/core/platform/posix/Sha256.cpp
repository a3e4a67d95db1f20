/*
 * Computes SHA-256 digests through OpenSSL's EVP interface. The constructor starts a context, Add
 * feeds bytes in any number of pieces, and HexDigest finishes the hash and gives the digest as hex
 * digits. Each OpenSSL call that reports failure becomes a Failure naming the step.
 */
#include "core/platform/Sha256.h"

#include <openssl/evp.h>

#include "core/platform/Failure.h"

namespace glimforge {

struct Sha256::State {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }
};

namespace {

void Require(bool bDone, const char* sWhat) {
    if (!bDone) {
        throw Failure(std::string("SHA-256 failed: OpenSSL could not ") + sWhat + ".");
    }
}

// Fetched once: OpenSSL 3 otherwise looks the algorithm up again for every hash (for
// 32,767 small files, 12 ms of hashing instead of 4).
const EVP_MD* Algorithm() {
    // A failed fetch stays null in the static, so every later hash throws too.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    Require(algorithm != nullptr, "find SHA-256");
    return algorithm;
}

}  // namespace

Sha256::Sha256() : m_state(std::make_unique<State>()) {
    Require(m_state->context != nullptr &&
                EVP_DigestInit_ex(m_state->context, Algorithm(), nullptr) == 1,
            "start a hash");
}

Sha256::~Sha256() = default;

void Sha256::Add(const char* data, std::size_t iCount) {
    Require(EVP_DigestUpdate(m_state->context, data, iCount) == 1, "hash the bytes");
}

std::string Sha256::HexDigest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int iLength = 0;
    Require(EVP_DigestFinal_ex(m_state->context, digest, &iLength) == 1, "finish the hash");
    return HexDigits(digest, iLength);
}

}  // namespace glimforge

/*
 * Hashes a block of bytes with one OpenSSL call, and calls fatal unless that succeeds with a
 * length of exactly 16 bytes.
 */
#include "Platform/Foundation/MD5.hpp"

#include "Platform/Foundation/Error.hpp"

#include <openssl/evp.h>

namespace velk {

MD5::Digest MD5::digest(std::span<const std::byte> bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        fatal("OpenSSL gives no MD5 digest");
    }
    return digest;
}

}  // namespace velk

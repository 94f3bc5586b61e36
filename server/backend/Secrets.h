#pragma once
// Password hashes, random tokens and constant-time comparison, all on libsodium.
#include <string>
#include <string_view>

namespace bt::server {

/// Makes libsodium ready; throws when it cannot start.
void InitSecrets();
/// A libsodium password hash string (Argon2id, interactive limits) of `password`. Hashing and
/// verifying run at most two at a time, queueing the rest, to bound their memory.
[[nodiscard]] std::string HashPassword(std::string_view password);
[[nodiscard]] bool VerifyPassword(const std::string& hash, std::string_view password);
/// A fresh random token: 64 lower-case hexadecimal digits (256 bits).
[[nodiscard]] std::string NewToken();
/// The stored form of a token: its BLAKE2b digest in hexadecimal, so the database holds no usable token.
[[nodiscard]] std::string TokenDigest(std::string_view token);
/// Compares two secrets in time independent of where they differ.
[[nodiscard]] bool SecretsEqual(std::string_view a, std::string_view b);
/// A random player id, "vn" followed by 16 hexadecimal digits.
[[nodiscard]] std::string NewPlayerId();

}  // namespace bt::server

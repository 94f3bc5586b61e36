#pragma once
// Password hashes, random tokens and constant-time comparison, all on libsodium.
#include <cstdint>
#include <string>
#include <string_view>

#include "server/backend/HashSlots.h"

namespace bt::server {

/// Makes libsodium ready; throws when it cannot start.
void InitSecrets();
/// A libsodium password hash string (Argon2id, interactive limits) of `password`. Hashing and
/// verifying run at most two at a time, queueing the rest, to bound their memory; a new hash is
/// never for a login, so it waits behind the logins.
[[nodiscard]] std::string HashPassword(std::string_view password);
[[nodiscard]] bool VerifyPassword(const std::string& hash, std::string_view password, HashPriority priority);
/// A hash of a password nobody knows: checking against it takes as long as checking a player's.
[[nodiscard]] const std::string& UnmatchableHash();
/// Password hashes made or verified since the start, so tests can see that every path hashes alike.
[[nodiscard]] std::uint64_t PasswordHashesRun();
/// A fresh random token: 64 lower-case hexadecimal digits (256 bits).
[[nodiscard]] std::string NewToken();
/// The stored form of a token: its BLAKE2b digest in hexadecimal, so the database holds no usable token.
[[nodiscard]] std::string TokenDigest(std::string_view token);
/// Compares two secrets in time independent of where they differ.
[[nodiscard]] bool SecretsEqual(std::string_view a, std::string_view b);
/// A random player id, "vn" followed by 16 hexadecimal digits.
[[nodiscard]] std::string NewPlayerId();

}  // namespace bt::server

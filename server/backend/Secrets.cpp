/*
 * Produces and checks the backend's secrets with libsodium. Making and verifying a password hash
 * both go through InHashSlot, which holds a slot for one Argon2id run and counts it. Tokens and
 * player ids are random bytes written as hexadecimal, and secrets are compared by digest.
 * InitSecrets has to come first, since libsodium must be started before its other functions are
 * used.
 */
#include "server/backend/Secrets.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace bt::server {
namespace {

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  // sodium_bin2hex also writes a terminating zero, so 32 bytes need 65 characters here; the extra
  // one is dropped below.
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
  hex.pop_back();
  return hex;
}

/// Each Argon2id hash takes 64 MiB while it runs, so only this many run at once; the rest wait.
constexpr int kHashesInFlight = 2;

std::atomic<std::uint64_t> hashesRun{0};

/// Runs `hash` in one of the hashing slots.
template <class Hash>
auto InHashSlot(HashPriority priority, Hash&& hash) {
  static HashSlots slots(kHashesInFlight);
  slots.Acquire(priority);
  // A destructor gives the slot back, so it is freed after the result is computed and also when
  // hash() throws.
  struct Release {
    HashPriority priority;
    ~Release() { slots.Release(priority); }
  } release{priority};
  ++hashesRun;
  return hash();
}

}  // namespace

void InitSecrets() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
}

std::string HashPassword(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  const int result = InHashSlot(HashPriority::Other, [&] {
    return crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                             crypto_pwhash_MEMLIMIT_INTERACTIVE);
  });
  if (result != 0) {
    throw std::runtime_error("password hashing ran out of memory");
  }
  return hash;
}

bool VerifyPassword(const std::string& hash, std::string_view password, HashPriority priority) {
  return InHashSlot(priority, [&] { return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0; });
}

const std::string& UnmatchableHash() {
  // Made on the first call, which therefore costs one counted hash run; later calls return the
  // same string.
  static const std::string hash = HashPassword(NewToken());
  return hash;
}

std::uint64_t PasswordHashesRun() { return hashesRun; }

std::string NewToken() { return RandomHex(32); }

std::string TokenDigest(std::string_view token) {
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
  char hex[sizeof digest * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // Compare digests so that the length of the expected secret does not leak either.
  const std::string da = TokenDigest(a), db = TokenDigest(b);
  // Both digests have 64 digits whatever the inputs' lengths, which gives sodium_memcmp the equal
  // sizes it needs.
  return sodium_memcmp(da.data(), db.data(), da.size()) == 0;
}

std::string NewPlayerId() { return "vn" + RandomHex(8); }

}  // namespace bt::server

#pragma once
// The backend's own TLS identity: a self-signed certificate for the loopback addresses.
#include <filesystem>

namespace bt::server {

/// Makes a self-signed server certificate (P-256 key, valid for localhost, 127.0.0.1 and ::1) unless
/// both files exist already. With `renewAuthority`, an existing one made here earlier as an
/// authority is issued again over its key. The key file is readable by its owner only. Throws on
/// failure.
void EnsureSelfSignedCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                                 bool renewAuthority = false);

}  // namespace bt::server

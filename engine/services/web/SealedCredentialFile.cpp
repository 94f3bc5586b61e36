// The credential store of the browser build: the values are those the vault
// (credential-vault.js) opened before main ran; every change is sealed again under the vault's
// WebCrypto key, which the game never sees.
#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/services/CredentialStore.h"

namespace engine {
namespace {

/// The opened text (malloc'd, for the caller to free), or null when nothing was sealed; the page's
/// copy is dropped at once.
EM_JS(char*, TakeOpenedCredentials, (), {
  var text = Module.btCredentials;
  Module.btCredentials = null;
  return text ? allocateUTF8(text) : 0;
});

EM_JS(void, SealCredentials, (const char* text), { Module.btVault.seal(UTF8ToString(text)); });

}  // namespace

void CredentialStore::Load() {
  char* opened = TakeOpenedCredentials();
  if (!opened) return;
  if (const std::string unreadable = ReadValues(opened); !unreadable.empty()) {
    values_.clear();
    Log::Error("Stored credentials cannot be read (unreadable contents: " + unreadable + "); they are ignored");
  }
  std::free(opened);
}

void CredentialStore::Store() const { SealCredentials(PlainText().c_str()); }

}  // namespace engine

// The browser build keeps credentials for the page's lifetime only: it has no key file the user
// alone can read, so nothing secret is written to the page's storage.
#include "engine/services/CredentialStore.h"

namespace engine {

void CredentialStore::Load() {}

void CredentialStore::Store() const {}

}  // namespace engine

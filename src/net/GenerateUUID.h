#pragma once
// The install identifier, made once on the first run after installation.
#include <string>

namespace Quorvell::Net {

/// Keeps a random version-4 GUID under the setting "uuid".
class GenerateUUID {
 public:
  static inline std::string uuid;
  /// Forgets the identifier read by Init (the stored one stays in the settings).
  static void Reset() { uuid.clear(); }

  /// On the first run ("firstInstall" not yet stored) makes, stores and logs the identifier.
  static void Init();
  /// The stored identifier, "" when there is none.
  [[nodiscard]] static std::string GetUUID();
};

}  // namespace Quorvell::Net

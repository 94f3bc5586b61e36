#pragma once
// English messages for the backend's result codes.
#include <map>
#include <string>

namespace Quorvell::Net {

/// Turns the "code" of a backend answer into a message for logs and error texts.
class APIErrorMessages {
 public:
  static inline bool initialized = false;
  static inline std::map<int, std::string> errorCodeDict;

  /// Fills the table once.
  static void Init();
  /// Empties the table; every code reads as unknown until Init runs again.
  static void UnInit();
  /// The code's message, or "Unknown Error Code".
  [[nodiscard]] static std::string GetErrorMessage(int code);
};

}  // namespace Quorvell::Net

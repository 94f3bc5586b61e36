#pragma once
// English messages for the backend's result codes.
#include <map>
#include <string>

namespace Quorvell::Net {

/// The table, in one place so that Reset puts all of it back.
struct APIErrorMessagesState {
  bool initialized = false;
  std::map<int, std::string> errorCodeDict;
};

/// Turns the "code" of a backend answer into a message for logs and error texts.
class APIErrorMessages {
 public:
  static inline APIErrorMessagesState state;

  static inline bool& initialized = state.initialized;
  static inline std::map<int, std::string>& errorCodeDict = state.errorCodeDict;

  /// Fills the table once.
  static void Init();
  /// Empties the table; every code reads as unknown until Init runs again.
  static void UnInit();
  /// Back to the state a fresh start finds: the table not yet filled.
  static void Reset() { state = {}; }
  /// The code's message, or "Unknown Error Code".
  [[nodiscard]] static std::string GetErrorMessage(int code);
};

}  // namespace Quorvell::Net

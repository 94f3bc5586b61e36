#pragma once
// Facts about the device and services it offers: language, platform kind, splash screen, browser.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

namespace engine {

enum class DevicePlatform { Desktop, Android, IPhone };
enum class SystemLanguage { English, Spanish, French, German, Italian, Portuguese, Chinese, Japanese, Unknown };

/// The device's services. Process-wide: the app configures it at start, tests override it.
class Device {
 public:
  /// From LANG (or LC_ALL / LC_MESSAGES when set), "es_MX.UTF-8" is Spanish; English when unset.
  [[nodiscard]] static SystemLanguage systemLanguage();
  /// The language's English name ("Spanish").
  [[nodiscard]] static std::string systemLanguageName();
  /// Desktop, unless a phone platform was configured (tests of phone-only paths).
  [[nodiscard]] static DevicePlatform platform();
  [[nodiscard]] static bool isMobilePlatform() { return platform() != DevicePlatform::Desktop; }
  /// Whether the start-up splash is still on screen.
  [[nodiscard]] static bool isSplashShowing();
  /// Opens a web page in the user's browser (xdg-open) and returns at once; in headless mode only
  /// records it. Addresses the navigation policy refuses are not opened (false, and logged).
  static bool OpenURL(std::string_view url);
  /// Every address OpenURL was asked to open, in order.
  [[nodiscard]] static const std::vector<std::string>& openedUrls();

  static void SetPlatform(DevicePlatform platform);
  static void SetSplashShowing(bool showing);
  /// Headless: OpenURL records instead of launching a browser.
  static void SetHeadless(bool headless);
  /// Overrides the language LANG gives; Unknown restores it.
  static void SetSystemLanguage(SystemLanguage language);
  static void ClearOpenedUrls();
};

}  // namespace engine

ENGINE_ENUM(engine::DevicePlatform, Desktop, Android, IPhone)
ENGINE_ENUM(engine::SystemLanguage, English, Spanish, French, German, Italian, Portuguese, Chinese, Japanese, Unknown)

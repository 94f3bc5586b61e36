#pragma once
// Turns a position into a postal code through the reverse-geocoding service; the result stays
// in zipCodeFromLocationServices ("-1" until a lookup finished).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Quorvell::Net {

/// The ZIP code lookup.
class GetZipCode : public engine::Component {
 public:
  static inline engine::Ref<GetZipCode> instance;
  std::string zipCodeFromLocationServices = "-1";

  GetZipCode();
  /// Looks up the postal code of (`_lat`, `_lon`), written with decimal points whatever the locale.
  void GetAddress(float _lat, float _lon);
  /// One lookup of the pending coordinates.
  engine::Routine Address();

  /// `value` as plain decimal text with a point: single precision, up to seven significant digits.
  [[nodiscard]] static std::string DecimalText(float value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::string lat;
  std::string longi;
  std::string url;
  bool enabledOnce_ = false;
};
ENGINE_REFLECTED(GetZipCode);

}  // namespace Quorvell::Net

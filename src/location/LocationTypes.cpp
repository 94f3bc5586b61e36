/*
 * Registers the location library's two components, the permission flow and the ZIP lookup, with
 * the engine's reflection.
 */
#include "src/location/LocationTypes.h"

#include "engine/core/Reflection.h"
#include "src/location/GetZipCode.h"
#include "src/location/LocationService.h"

namespace Quorvell::Net {

void RegisterLocationTypes() {
  engine::Register<LocationService>();
  engine::Register<GetZipCode>();
}

}  // namespace Quorvell::Net

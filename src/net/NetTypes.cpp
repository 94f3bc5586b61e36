#include "src/net/NetTypes.h"

#include "engine/core/Reflection.h"
#include "src/net/AWSWrapper.h"

namespace Quorvell::Net {

void RegisterNetTypes() {
  engine::Register<AWSWrapper>();
}

}  // namespace Quorvell::Net

/*
 * Hands BadgeController to the engine's reflection, the one type registered here.
 */
#include "src/account/AccountTypes.h"

#include "engine/core/Reflection.h"
#include "src/account/BadgeController.h"

namespace Quorvell::Venmark {

void RegisterAccountTypes() {
  engine::Register<BadgeController>();
}

}  // namespace Quorvell::Venmark

/*
 * Registers the two integer vector records with the engine's reflection.
 */
#include "src/util/UtilTypes.h"

#include "engine/core/Reflection.h"
#include "src/util/IVector.h"

void RegisterUtilTypes() {
  engine::Register<IVector2>();
  engine::Register<IVector3>();
}

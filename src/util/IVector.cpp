/*
 * Registers the integer vectors' components under the keys their JSON form uses.
 */
#include "src/util/IVector.h"

ENGINE_RECORD(IVector2) {
  type.Field("x", &IVector2::x);
  type.Field("y", &IVector2::y);
}

ENGINE_RECORD(IVector3) {
  type.Field("x", &IVector3::x);
  type.Field("y", &IVector3::y);
  type.Field("z", &IVector3::z);
}

/*
 * Computes lengths and text of the integer vectors, both lengths sharing one sum of squares.
 */
#include "src/util/IVectorExtensions.h"

#include <cmath>

namespace {
int SquareSum(std::initializer_list<int> components) {
  // Unsigned, since signed overflow would be undefined; (3, 4) gives 9 + 16 = 25, so a magnitude
  // of 5.
  std::uint32_t sum = 0;
  for (int c : components) sum += static_cast<std::uint32_t>(c) * static_cast<std::uint32_t>(c);
  return static_cast<int>(sum);
}
}  // namespace

float magnitude(IVector2 v) { return std::sqrt(static_cast<float>(SquareSum({v.x, v.y}))); }
float magnitude(IVector3 v) { return std::sqrt(static_cast<float>(SquareSum({v.x, v.y, v.z}))); }

std::string toString(IVector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
std::string toString(IVector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

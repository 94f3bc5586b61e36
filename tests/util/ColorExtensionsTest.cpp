/*
 * Checks the colour helpers that change single channels. The With and Mult functions return a new
 * colour and the Set functions write into the caller's. The factors 2 and 0.5 are exact in binary
 * floats, so results can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include "src/util/ColorExtensions.h"

namespace {

using namespace ColorExtensions;
using engine::Color;

TEST(ColorExtensionsTest, ChannelEditsReturnCopies) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_EQ(WithR(c, 1), (Color{1, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ(WithG(c, 1), (Color{0.2f, 1, 0.6f, 0.8f}));
  EXPECT_EQ(WithB(c, 1), (Color{0.2f, 0.4f, 1, 0.8f}));
  EXPECT_EQ(WithA(c, 0), (Color{0.2f, 0.4f, 0.6f, 0}));
  EXPECT_EQ(MultR(c, 2), (Color{0.4f, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ(MultG(c, 2), (Color{0.2f, 0.8f, 0.6f, 0.8f}));
  EXPECT_EQ(MultB(c, 0.5f), (Color{0.2f, 0.4f, 0.3f, 0.8f}));
  EXPECT_EQ(MultA(c, 0.5f), (Color{0.2f, 0.4f, 0.6f, 0.4f}));
  // MultRGB leaves alpha at 1, while MultRGBA on the next line scales it too.
  EXPECT_EQ(MultRGB(Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(ColorExtensions::MultRGBA(Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST(ColorExtensionsTest, SettersChangeTheCallersColour) {
  Color c = Color::Black();
  SetR(c, 0.1f);
  SetG(c, 0.2f);
  SetB(c, 0.3f);
  // The fully qualified name has to lead to the same helpers as the short one.
  Quorvell::Venmark::ColorExtensions::SetA(c, 0.4f);
  EXPECT_EQ(c, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

}  // namespace

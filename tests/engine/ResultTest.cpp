// The result type of operations on outside input: a value, or the error that says why not.
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

engine::Result<std::string> Named(bool found) {
  // Failure wraps the reason, so it stays distinct from a found name although both are strings.
  if (!found) return engine::Failure("no name in line 3");
  return std::string("Ann");
}

TEST(Result, AValueAndAFailureOfTheSameTypeStayApart) {
  const engine::Result<std::string> found = Named(true);
  ASSERT_TRUE(found.ok());
  // A success reads its error as an empty string, while ValueOr below gives its fallback only
  // because that result failed.
  EXPECT_EQ(*found, "Ann");
  EXPECT_EQ(found.error(), "");
  const engine::Result<std::string> missing = Named(false);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error(), "no name in line 3");
  EXPECT_EQ(missing.ValueOr("guest"), "guest");
}

TEST(Result, ReadingTheValueOfAFailureIsAProgrammingError) {
  const engine::Result<int> failed = engine::Failure("no count");
  EXPECT_THROW((void)failed.value(), std::logic_error);
}

TEST(Result, AnOperationWithNoValueStillTellsWhyItFailed) {
  // A default-constructed Result<void> counts as success, since there is no value to hand over;
  // only a Failure makes it report otherwise.
  const engine::Result<void> done;
  EXPECT_TRUE(done.ok());
  const engine::Result<void> failed = engine::Failure("cannot write save.json");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), "cannot write save.json");
}

}  // namespace

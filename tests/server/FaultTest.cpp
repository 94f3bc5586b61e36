// The backend's injected failures, as a client sees them.
#include "tests/server/ServerTestSupport.h"

namespace bt::testing {
namespace {

using bt::server::Fault;

// A row with `ok` false leaves `kind` at its default, since only accepted texts have their fields
// compared. A refused text must come back whole inside the error message.
TEST(FaultParsing, AcceptsTheFourKindsAndNamesWhatIsWrong) {
  struct Case {
    std::string text;
    bool ok;
    Fault::Kind kind;
  };
  const Case cases[] = {
      {"/venners/login:drop", true, Fault::Kind::Drop},
      {"/venners/login:garbage", true, Fault::Kind::Garbage},
      {"/venners/login:delay=2.5", true, Fault::Kind::Delay},
      {"/venners/event:status=500", true, Fault::Kind::Status},
      {"/venners/event:status=99", false, {}},
      {"/venners/event:status=5x", false, {}},
      {"/venners/event:delay=-1", false, {}},
      {"/venners/event:explode", false, {}},
      {"venners/event:drop", false, {}},
      {"drop", false, {}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto fault = bt::server::ParseFault(c.text, error);
    // Stops the test on a mismatch, because the lines below dereference the optional and that
    // needs a value.
    ASSERT_EQ(fault.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(fault->kind, c.kind) << c.text;
      // The path is everything before the last colon, so "/venners/login:delay=2.5" has to give
      // "/venners/login".
      EXPECT_EQ(fault->path, c.text.substr(0, c.text.rfind(':')));
    } else {
      EXPECT_NE(error.find(c.text), std::string::npos) << error;
    }
  }
  std::string error;
  EXPECT_DOUBLE_EQ(bt::server::ParseFault("/a:delay=2.5", error)->delaySeconds, 2.5);
  EXPECT_EQ(bt::server::ParseFault("/a:status=503", error)->status, 503);
}

class FaultTest : public BackendTest {
 protected:
  void Prepare() override { backend.AddPlayer("ann@example.com", "secret"); }
  Reply Login() { return Post("/venners/login", {{"email", "ann@example.com"}, {"password", "secret"}}); }
};

// Each SetFault below names the same path without clearing the one before, and the newest fault is
// what the next login meets.
TEST_P(FaultTest, StatusGarbageAndDropReachTheClientAsSuch) {
  backend.server().SetFault({"/venners/login", Fault::Kind::Status, 0, 500});
  const Reply failed = Login();
  EXPECT_EQ(failed.status, 500);
  // A 500 is still a complete HTTP answer, so the client reports a status and no transfer error.
  // The dropped connection further down is the reverse: status 0 and an error text.
  EXPECT_TRUE(failed.error.empty());

  backend.server().SetFault({"/venners/login", Fault::Kind::Garbage});
  const Reply garbage = Login();
  EXPECT_EQ(garbage.status, 200);
  // The status is fine but the body is no JSON; nlohmann marks a failed parse that does not throw
  // as discarded.
  EXPECT_TRUE(garbage.body.is_discarded());

  backend.server().SetFault({"/venners/login", Fault::Kind::Drop});
  const Reply dropped = Login();
  EXPECT_EQ(dropped.status, 0);
  EXPECT_FALSE(dropped.error.empty());

  // Other paths and, once cleared, the faulted one answer normally.
  EXPECT_EQ(Post("/venners/getprofile", {{"accessToken", "x"}}).code(), 10603);
  backend.server().ClearFaults();
  EXPECT_EQ(Login().code(), 10500);
}

INSTANTIATE_TEST_SUITE_P(Engines, FaultTest, kEngines, EngineName);

}  // namespace
}  // namespace bt::testing

// From the permission to the ZIP code, against the local backend's geocoding table.
#include <clocale>
#include <locale>

#include "engine/location/GeoClueLocation.h"
#include "src/account/CurrentVenner.h"
#include "src/location/LocationOption.h"
#include "tests/location/LocationFixture.h"

namespace bt::testing {
namespace {

// Each flow sets up a permission and a source of positions, starts the location service or calls
// the ZIP lookup directly, and steps frames until the result shows. Permission and provider are
// set before Initialize, which acts on them at once: the window counters are checked right after
// it. The lookup is a real transfer to the local backend, so the tests wait for a condition
// instead of a fixed number of frames. Several steps are visible only in the log, which makes
// those messages part of what is checked.
TEST_F(LocationTest, APermissionAlreadyGrantedGoesStraightToTheFixAndTheZip) {
  GrantPermission();
  PlaceAt(30.27f, -97.74f);
  service->Initialize();
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }));
  EXPECT_EQ(zip->zipCodeFromLocationServices, "78701");
  EXPECT_EQ(windows.permissionWindows, 0);
  EXPECT_TRUE(log.Contains("ACCESS_FINE_LOCATION is already permitted!!"));
  EXPECT_TRUE(log.Contains("Location Status: Running"));
  // The service stops the provider once it has its fix.
  EXPECT_EQ(engine::Location::Provider().status(), engine::LocationStatus::Stopped);
  EXPECT_EQ(Quorvell::Venmark::CurrentVenner::locationZip().value_or(""), "78701");
}

TEST_F(LocationTest, WithoutAnySourceOfPositionsNothingIsAsked) {
  // Without a provider the engine turns to GeoClue 2, so on a machine where that runs the test
  // could not reach the case it is about.
  if (engine::GeoClueLocation::ServiceRuns()) GTEST_SKIP() << "GeoClue 2 runs here, so there is a source";
  engine::Location::SetProvider(nullptr);
  service->Initialize();
  EXPECT_EQ(windows.permissionWindows, 0);
  EXPECT_EQ(windows.servicesOffWindows, 0);
  EXPECT_TRUE(log.Contains("No location source: the ZIP code comes from the player's profile"));
  EXPECT_TRUE(log.Contains("GeoClue 2 does not run on the system bus"));
}

TEST_F(LocationTest, WithoutPermissionThePlayerIsAskedAndTheAnswerIsKept) {
  PlaceAt(40.7128f, -74.006f);
  service->Initialize();
  EXPECT_EQ(windows.permissionWindows, 1);
  // Half a second of frames shows that the service waits for the answer and does not look up a ZIP
  // meanwhile.
  Run(0.5f);
  EXPECT_FALSE(ZipFound());

  service->RequestPermission();  // the window's allow button
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }));
  EXPECT_EQ(zip->zipCodeFromLocationServices, "10007");
  EXPECT_TRUE(log.Contains("ACCESS_FINE_LOCATION is permitted NOW!!"));
  // The same value GrantPermission writes, so a later start finds the permission already given.
  EXPECT_EQ(engine::Settings().GetInt("LocationPermission"), 1);
}

TEST_F(LocationTest, SwitchedOffLocationShowsItsWindowAndPollsEveryThreeSeconds) {
  GrantPermission();
  auto provider = std::make_unique<engine::SwitchedOffLocation>(engine::GeoPosition{47.6038f, -122.3301f});
  // Taken before the move: the provider stays at the same heap address when its ownership passes
  // on, so the test can still switch it on.
  engine::SwitchedOffLocation& location = *provider;
  engine::Location::SetProvider(std::move(provider));
  service->Initialize();
  EXPECT_EQ(windows.servicesOffWindows, 1);
  EXPECT_TRUE(log.Contains("Location Services OFF"));
  // 40 frames of a quarter second, long enough for three polls that find location still off.
  Run(10, 0.25f);  // still off
  EXPECT_FALSE(ZipFound());

  location.SwitchOn();
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }, 0.1f));
  EXPECT_TRUE(log.Contains("Location services enabled by user."));
  EXPECT_EQ(zip->zipCodeFromLocationServices, "98104");
}

TEST_F(LocationTest, AFixThatNeverComesTimesOutAfterTwentySecondsAndLeavesTheZip) {
  GrantPermission();
  engine::Location::SetProvider(std::make_unique<engine::NeverFixingLocation>());
  service->Initialize();
  // 76 frames of a quarter second, which end one second short of the limit.
  Run(19, 0.25f);
  EXPECT_FALSE(log.Contains("Timed out")) << "gave up before twenty checks";
  // Waits for the log line because the ZIP never changes here, so ZipFound would not become true.
  ASSERT_TRUE(RunUntil([&] { return log.Contains("GetZipCode() data: "); }, 1.0f));
  // The zero position has no postal code in the table: nothing found, nothing changed.
  EXPECT_EQ(zip->zipCodeFromLocationServices, "-1");
}

TEST_F(LocationTest, ASecondLookupUsesItsOwnCoordinates) {
  zip->GetAddress(30.27f, -97.74f);
  ASSERT_TRUE(RunUntil([&] { return zip->zipCodeFromLocationServices == "78701"; }));
  zip->GetAddress(41.8858f, -87.6181f);
  // Compares with the expected ZIP, since ZipFound already holds from the first lookup.
  ASSERT_TRUE(RunUntil([&] { return zip->zipCodeFromLocationServices == "60601"; }));
}

TEST_F(LocationTest, TheLocationSettingFixesThePositionAndTheCommandLineWins) {
  GrantPermission();
  engine::Settings().SetString("location", "41.8858,-87.6181");
  // An empty argument stands for no command-line position, so the setting applies. The call with a
  // position further down overrides the setting, which is still stored.
  Quorvell::Net::UseFixedLocation("");
  service->Initialize();
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }));
  EXPECT_EQ(zip->zipCodeFromLocationServices, "60601");
  EXPECT_TRUE(log.Contains("Location fixed at 41.8858,-87.6181 by the \"location\" setting"));

  Quorvell::Net::UseFixedLocation("47.6038,-122.3301");
  service->Initialize();
  ASSERT_TRUE(RunUntil([&] { return zip->zipCodeFromLocationServices == "98104"; }));
}

TEST_F(LocationTest, ABadLocationSettingIsNamedAndLeavesTheProviderAlone) {
  PlaceAt(30.27f, -97.74f);
  engine::Settings().SetString("location", "Austin");
  Quorvell::Net::UseFixedLocation("");
  EXPECT_TRUE(log.Contains("the \"location\" setting: expected LAT,LNG"));
  // The lookup below ends in 78701, the ZIP of the position placed first, so the unusable setting
  // did not replace the provider.
  GrantPermission();
  service->Initialize();
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }));
  EXPECT_EQ(zip->zipCodeFromLocationServices, "78701");
}

/// A numeric format that writes decimal commas, as a German locale does.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(LocationTest, ACommaLocaleStillSendsDecimalPoints) {
  // The C locale where the system has it, and the C++ one in any case.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // Where the system lacks this locale the call returns null and changes nothing; the facet below
  // still brings in decimal commas.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // The locale owns the facet and deletes it with its last copy. A locale built from a facet has
  // no name, so making it global leaves the C locale set above in place.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(Quorvell::Net::GetZipCode::DecimalText(30.27f), "30.27");
  EXPECT_EQ(Quorvell::Net::GetZipCode::DecimalText(-97.74f), "-97.74");
  EXPECT_EQ(Quorvell::Net::GetZipCode::DecimalText(0.0f), "0");
  // The C++ locale goes back first: setting a named one also sets the C locale, so the numeric
  // category has to be restored after it.
  std::locale::global(previous);
  std::setlocale(LC_NUMERIC, before.c_str());
  zip->GetAddress(30.27f, -97.74f);
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }));
  EXPECT_EQ(zip->zipCodeFromLocationServices, "78701");
}

TEST_F(LocationTest, TheGeocodingKeyIsNeverLogged) {
  zip->GetAddress(30.27f, -97.74f);
  ASSERT_TRUE(RunUntil([&] { return ZipFound(); }));
  // Checked after the ZIP has arrived, so the log covers a whole lookup, request and answer.
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(kTestApiKey), std::string::npos) << line.text;
}

}  // namespace
}  // namespace bt::testing

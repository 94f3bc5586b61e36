// The balancing report: its numbers against the bot's own --json output, its charts as XML, and
// the page as a browser shows it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/services/Services.h"
#include "src/autoplay/Autoplay.h"
#include "src/autoplay/RunReport.h"
#include "src/autoplay/report/ReportPage.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A small fixed batch: three runs at each of two skills, played once for every test here.
class ReportOfABatch : public ::testing::Test {
 protected:
  // Collects the same batch twice: as JSON lines from the bot's output and as records through
  // onRun. The report is made from the records, while the tests work out their expected numbers
  // from the JSON, so a slip in the report's arithmetic shows up as a difference between the two.
  static void SetUpTestSuite() {
    engine::ScopedTestServices services(7);
    engine::Log::SetPrintLevel(engine::LogLevel::Warning);  // the bot reads the log; nobody needs it printed
    engine::World world;
    engine::Screen::SetSize(1280, 720);
    engine::LoadSceneFile(world, "Scenes/Game");
    std::ostringstream out;
    std::vector<autoplay::RunRecord> runs;
    // Three runs at each of two skills give the six JSON lines the first test asks for. The fixed
    // seed belongs to the setup, since the tests share whatever this batch produces.
    autoplay::AutoplayOptions options{.runs = 3, .skill = 0.9f, .skills = {0.5f, 0.9f}, .seed = 7, .json = true};
    // Captures the local vector by reference, which is fine because RunAutoplay gets the options
    // and is called within this same function.
    options.onRun = [&](const autoplay::RunRecord& r) { runs.push_back(r); };
    exitCode = autoplay::RunAutoplay(world, options, out);
    std::istringstream lines(out.str());
    jsonRuns = new std::vector<json>;
    // Parses line by line, so each output line has to be one complete JSON value; anything else
    // makes json::parse throw.
    for (std::string line; std::getline(lines, line);) jsonRuns->push_back(json::parse(line));
    // CTest runs each test of this suite as its own process at the same time: each writes its own copy.
    std::string filter = ::testing::GTEST_FLAG(filter);
    // Turns the filter into a folder name: "ReportOfABatch.Some" becomes "ReportOfABatch_Some" and
    // a bare "*" becomes "_". The cast is needed because isalnum is undefined for negative char
    // values.
    std::replace_if(filter.begin(), filter.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    folder = new fs::path(fs::current_path() / ("batch_report-" + filter));
    autoplay::report::WriteReport(*folder, autoplay::report::MakeReport(runs));
    engine::Log::SetPrintLevel(engine::LogLevel::Info);
  }
  static void TearDownTestSuite() {
    // Frees the parsed runs and the path object. The report files themselves stay on disk, where
    // they can be opened after a failure.
    delete jsonRuns;
    delete folder;
  }
  static std::string Read(const fs::path& path) {
    // Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty
    // string, so a missing report shows up in the caller's checks and not here.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Starts at -1 below, so a batch that did not finish cannot pass for the 0 that the first test
  // asserts.
  static int exitCode;
  // Owned by the suite: allocated in SetUpTestSuite, shared by its tests, deleted in
  // TearDownTestSuite. Tests should treat the runs as read-only.
  static std::vector<json>* jsonRuns;
  static fs::path* folder;
};
int ReportOfABatch::exitCode = -1;
std::vector<json>* ReportOfABatch::jsonRuns = nullptr;
fs::path* ReportOfABatch::folder = nullptr;

/// A number cell as "%.6g", so that the JSON's 1.0 and the table's 1 are one key.
std::string KeyCell(const std::string& cell) {
  char* end = nullptr;
  const double v = std::strtod(cell.c_str(), &end);
  // strtod stops at the first character that is not part of a number, so a cell with anything left
  // over is kept as text. An empty cell has to be tested separately: it would otherwise come out
  // as "0". Six digits also hide float noise, so 0.8999999761581421 and 0.9 both give "0.9".
  if (cell.empty() || *end != '\0') return cell;
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}
// Ends each cell with a bar, the last one too, exactly as ReadCsv builds its keys: {"0.5", "Name",
// "1.0"} gives "0.5|Name|1|". Changing one of the two without the other leaves no key matching.
std::string Key(std::initializer_list<std::string> cells) {
  std::string key;
  for (const auto& c : cells) key += KeyCell(c) + "|";
  return key;
}
// dump() would keep the quotes around a JSON string, and the key would then differ from the CSV
// cell.
std::string Text(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Takes a copy, so sorting leaves the caller's list alone. An even count averages the middle two:
// 1, 2, 4, 9 gives 3. The list must not be empty; callers keep to this because their map entries
// come into being with a first push_back.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

using Numbers = std::map<std::string, double>;

/// One CSV read into key → value, the key made of `keyColumns`.
Numbers ReadCsv(const std::string& csv, const std::vector<std::string>& keyColumns, const std::string& valueColumn) {
  std::istringstream in(csv);
  const auto split = [](const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream s(line);
    // getline yields no cell after a closing comma, so a row whose last cell is empty comes out
    // one cell short and reading that column throws in at().
    for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
    return cells;
  };
  std::string line;
  std::getline(in, line);
  const auto header = split(line);
  const auto column = [&](const std::string& name) {
    // An unknown column is recorded as a failure and yields the header's size as index, which at()
    // rejects for a row no longer than the header.
    const auto it = std::find(header.begin(), header.end(), name);
    EXPECT_NE(it, header.end()) << name << " in " << line;
    return static_cast<std::size_t>(it - header.begin());
  };
  Numbers numbers;
  while (std::getline(in, line)) {
    // split cuts at each comma and knows nothing of quoting, so a quoted cell would shift the
    // columns after it. Such a line fails here.
    EXPECT_EQ(line.find('"'), std::string::npos) << line;
    const auto cells = split(line);
    std::string key;
    for (const auto& k : keyColumns) key += KeyCell(cells.at(column(k))) + "|";
    // A later row with the same key replaces the earlier one, so keyColumns must be enough to tell
    // rows apart. stod throws when the cell does not start with a number.
    numbers[key] = std::stod(cells.at(column(valueColumn)));
  }
  return numbers;
}

/// The same numbers worked out from the --json lines, one minigame or run at a time.
struct ByHand {
  const char* file;
  // Header names in the order in which compute passes its cells to Key; a different order gives
  // keys that do not match.
  std::vector<std::string> keyColumns;
  std::string valueColumn;
  std::function<Numbers(const std::vector<json>&)> compute;
  // Zero asks for exact equality, which suits counts. Rounding to one decimal can be off by 0.05,
  // and 0.051 leaves a little room for floating point.
  double tolerance = 0;  // the table prints one decimal, rounded
};

// Gives the table's name for a lost minigame's result type. Types other than the three tested end
// up as "timeout", so a new kind of failure needs its own line here.
const char* Kind(const std::string& resultType) {
  if (resultType == "WRONG_TIME_EARLY") return "early";
  if (resultType == "WRONG_TIME_LATE") return "late";
  if (resultType == "WRONG_BUTTON") return "wrong button";
  return "timeout";
}

const std::vector<ByHand>& Checks() {
  // Built on the first call and kept, so the returned reference stays valid for the rest of the
  // program.
  static const std::vector<ByHand> checks = {
      {"win_rates.csv", {"skill", "minigame", "difficulty"}, "plays",
       [](const std::vector<json>& runs) {
         // operator[] inserts a zero for a new key, so the first play of a combination counts as
         // 1.
         Numbers n;
         for (const auto& r : runs)
           for (const auto& m : r["minigames"]) n[Key({Text(r["skill"]), Text(m["name"]), Text(m["difficulty"])})] += 1;
         return n;
       }},
      {"win_rates.csv", {"skill", "minigame", "difficulty"}, "win rate %",
       [](const std::vector<json>& runs) {
         std::map<std::string, std::pair<int, int>> wonOfPlayed;
         for (const auto& r : runs)
           for (const auto& m : r["minigames"]) {
             // Binds references into the map, so the increments below change the stored pair.
             auto& [won, played] = wonOfPlayed[Key({Text(r["skill"]), Text(m["name"]), Text(m["difficulty"])})];
             // Adds 1 for a win and 0 otherwise; anything not won still counts as played. Two wins
             // in three plays give 66.667, and a printed 66.7 lies within the tolerance.
             won += m["result"] == "won";
             ++played;
           }
         Numbers n;
         for (const auto& [key, wp] : wonOfPlayed) n[key] = 100.0 * wp.first / wp.second;
         return n;
       },
       0.051},
      {"failures.csv", {"skill", "minigame", "failure kind"}, "losses",
       [](const std::vector<json>& runs) {
         // Looks for "lost" explicitly, so a minigame whose result is neither won nor lost stays
         // out of the failure counts.
         Numbers n;
         for (const auto& r : runs)
           for (const auto& m : r["minigames"])
             if (m["result"] == "lost") n[Key({Text(r["skill"]), Text(m["name"]), Kind(Text(m["resultType"]))})] += 1;
         return n;
       }},
      {"time_share.csv", {"skill", "minigame"}, "median %",
       [](const std::vector<json>& runs) {
         // Won minigames only, pooled over their difficulties. The JSON holds a fraction and the
         // table a percentage, hence the factor of 100.
         std::map<std::string, std::vector<double>> shares;
         for (const auto& r : runs)
           for (const auto& m : r["minigames"])
             if (m["result"] == "won") shares[Key({Text(r["skill"]), Text(m["name"])})].push_back(100 * m["timeShare"].get<double>());
         Numbers n;
         for (const auto& [key, v] : shares) n[key] = Median(v);
         return n;
       },
       0.051},
      {"end_reasons.csv", {"skill", "end reason"}, "runs",
       [](const std::vector<json>& runs) {
         Numbers n;
         for (const auto& r : runs) n[Key({Text(r["skill"]), Text(r["endReason"])})] += 1;
         return n;
       }},
      {"bridge_minigames.csv", {"skill", "minigames"}, "runs",
       [](const std::vector<json>& runs) {
         // Runs that completed no bridge are left out. The key is the run's full number of
         // minigames, so two such runs of 15 at one skill share a row with the value 2.
         Numbers n;
         for (const auto& r : runs)
           if (r["bridgesCompleted"] > 0) n[Key({Text(r["skill"]), std::to_string(r["minigames"].size())})] += 1;
         return n;
       }},
      {"star_levels.csv", {"skill", "minigame", "job"}, "median",
       [](const std::vector<json>& runs) {
         // Groups star levels by position in the run. The JSON array counts from 0 and the table
         // from 1, hence i + 1. A run that ended earlier adds nothing to later positions, so the
         // median there is over the runs that got that far. Whole star levels give medians ending
         // in .0 or .5, which one decimal shows exactly, so the tolerance can be small.
         std::map<std::string, std::vector<double>> levels;
         for (const auto& r : runs)
           for (std::size_t i = 0; i < r["minigames"].size(); ++i)
             for (const auto& [job, stars] : r["minigames"][i]["starLevels"].items())
               levels[Key({Text(r["skill"]), std::to_string(i + 1), job})].push_back(stars.get<double>());
         Numbers n;
         for (const auto& [key, v] : levels) n[key] = Median(v);
         return n;
       },
       0.005},
  };
  return checks;
}

TEST_F(ReportOfABatch, TablesHoldTheNumbersOfTheJsonRuns) {
  ASSERT_EQ(exitCode, 0);
  ASSERT_EQ(jsonRuns->size(), 6u);
  for (const ByHand& check : Checks()) {
    const Numbers table = ReadCsv(Read(*folder / check.file), check.keyColumns, check.valueColumn);
    const Numbers expected = check.compute(*jsonRuns);
    // With nothing expected, the loop below would compare nothing and pass.
    ASSERT_FALSE(expected.empty()) << check.file;
    for (const auto& [key, value] : expected) {
      // Asserted, because at() on the next line throws for a missing key.
      ASSERT_TRUE(table.count(key)) << check.file << " has no row " << key;
      EXPECT_NEAR(table.at(key), value, check.tolerance) << check.file << " " << check.valueColumn << " of " << key;
    }
    // Rows the JSON does not give are the zero rows of a table that lists every combination.
    for (const auto& [key, value] : table)
      if (!expected.count(key)) {
        EXPECT_EQ(value, 0) << check.file << " " << key;
      }
  }
}

TEST_F(ReportOfABatch, TotalScoreBinsCountEveryRunOnce) {
  const std::string csv = Read(*folder / "total_score.csv");
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  // The rows below are read by position, so the order of the columns is fixed here first.
  EXPECT_EQ(line, "skill,from,to,runs");
  std::map<std::string, int> binned;
  while (std::getline(in, line)) {
    std::stringstream s(line);
    std::string skill, from, to, runs;
    std::getline(s, skill, ','), std::getline(s, from, ','), std::getline(s, to, ','), std::getline(s, runs, ',');
    int inBin = 0;
    // Recounts each bin from the JSON. The lower bound is included and the upper is not, so a
    // total equal to a shared edge belongs to the upper bin alone.
    for (const auto& r : *jsonRuns)
      if (KeyCell(Text(r["skill"])) == KeyCell(skill) && r["totalScore"] >= std::stoi(from) && r["totalScore"] < std::stoi(to))
        ++inBin;
    EXPECT_EQ(std::stoi(runs), inBin) << line;
    binned[KeyCell(skill)] += inBin;
  }
  // Three runs per skill: a gap between bins that swallowed a run would lower the sum, and
  // overlapping bins would raise it.
  EXPECT_EQ(binned, (std::map<std::string, int>{{"0.5", 3}, {"0.9", 3}}));
}

TEST_F(ReportOfABatch, EveryChartIsWellFormedWithTitleAxisLabelsAndLegend) {
  pugi::xml_document page;
  const std::string html = Read(*folder / "report.html");
  // Read as strict XML, so an unclosed tag that a browser would forgive fails the test.
  // parse_doctype keeps the doctype as a node of the document.
  const pugi::xml_parse_result parsed = page.load_string(html.c_str(), pugi::parse_default | pugi::parse_doctype);
  ASSERT_TRUE(parsed) << parsed.description() << " at byte " << parsed.offset;
  const pugi::xpath_node_set charts = page.select_nodes("//svg");
  EXPECT_EQ(charts.size(), 2u * 8u);  // eight charts at each of the two skills
  for (const pugi::xpath_node& chart : charts) {
    const pugi::xml_node svg = chart.node();
    const std::string title = svg.child_value("title");
    EXPECT_FALSE(title.empty());
    // The dot keeps the search inside this chart; a plain // would start from the page's root and
    // find the first chart's title each time. No match gives an empty text, which fails the
    // comparison without a crash.
    EXPECT_EQ(svg.select_node(".//text[@class='chart-title']").node().text().as_string(), title);
    for (const char* axis : {".//text[@class='axis-label x']", ".//text[@class='axis-label y']"})
      EXPECT_STRNE(svg.select_node(axis).node().text().as_string(), "") << title << ": " << axis;
    EXPECT_FALSE(svg.select_nodes(".//g[@class='legend']/text").empty()) << title;
  }
  // Self-contained: nothing is fetched and nothing runs.
  for (const char* outside : {"//script", "//link", "//img", "//*[@src]", "//iframe"})
    EXPECT_TRUE(page.select_nodes(outside).empty()) << outside;
  // Searches the raw text because a CSS url() can load a file without any element the queries
  // above look for.
  EXPECT_EQ(html.find("url("), std::string::npos);
}

TEST_F(ReportOfABatch, ChromiumShowsThePageWithoutErrors) {
  if (!fs::exists(BT_CHROMIUM)) GTEST_SKIP() << BT_CHROMIUM << " is missing (Debian package chromium); the page is not rendered";
  const fs::path shot = *folder / "first_screen.png", log = *folder / "chromium.log";
  // A picture left by an earlier run would satisfy the check below even if this run took none.
  fs::remove(shot);
  const std::string command = std::string(BT_CHROMIUM) +
                              " --headless --no-sandbox --disable-gpu --hide-scrollbars --no-first-run --enable-logging=stderr"
                              " --v=0 --window-size=1280,900 --screenshot=" + shot.string() + " file://" +
                              (*folder / "report.html").string() + " > " + log.string() + " 2>&1";
  // system returns a wait status and not the exit code, so it has to be unpacked with WIFEXITED
  // and WEXITSTATUS. The log is read first so that a failure can print what the browser said.
  const int status = std::system(command.c_str());
  const std::string messages = Read(log);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << messages;
  // The existence test comes first because file_size throws when there is no file.
  ASSERT_TRUE(fs::exists(shot) && fs::file_size(shot) > 10000) << messages;
  // The browser reports page errors as console lines and failed loads as net errors.
  std::istringstream lines(messages);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find(":CONSOLE"), std::string::npos) << line;
    EXPECT_EQ(line.find("net::ERR_"), std::string::npos) << line;
    EXPECT_EQ(line.find("Page load failed"), std::string::npos) << line;
  }
}

}  // namespace

namespace {

/// Runs the bot can leave behind: none, one stalled before its first minigame, one whose result
/// could not be told.
struct OddBatch {
  // Also becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::vector<autoplay::RunRecord> runs;
};

// GoogleTest finds this by overload and shows the name in place of a dump of the object.
void PrintTo(const OddBatch& c, std::ostream* out) { *out << c.name; }

std::vector<OddBatch> OddBatches() {
  autoplay::RunRecord stalled;
  stalled.run = 1;
  stalled.skill = 0.7;
  stalled.endReason = "stalled: no start button to tap";
  // Copied from the stalled run, so it keeps run 1 and skill 0.7; the end reason, total and
  // minigame list are then changed.
  autoplay::RunRecord untold = stalled;
  untold.endReason = "game over";
  untold.totalScore = -15;
  autoplay::MinigameRecord m;
  // Characters with a meaning in markup: unless the page escapes them, the XML parse in the test
  // fails.
  m.name = "Odd<&>Name";
  m.resultType = "";
  m.job = Jobs::None;
  untold.minigames.push_back(m);
  return {{"NoRuns", {}}, {"StalledBeforeTheFirstMinigame", {stalled}}, {"UntoldResultAndNegativeTotal", {untold}}};
}

class OddRuns : public ::testing::TestWithParam<OddBatch> {};

TEST_P(OddRuns, StillMakeAWellFormedPage) {
  const autoplay::report::Report report = autoplay::report::MakeReport(GetParam().runs);
  pugi::xml_document page;
  const pugi::xml_parse_result parsed = page.load_string(report.html.c_str(), pugi::parse_default | pugi::parse_doctype);
  ASSERT_TRUE(parsed) << parsed.description() << " at byte " << parsed.offset;
  // Charts come in eights per skill. Each batch with runs holds a single skill, 0.7, so it has 8,
  // and no runs means no skill to chart. The tables, by contrast, number eight in either case.
  EXPECT_EQ(page.select_nodes("//svg").size(), GetParam().runs.empty() ? 0u : 8u);
  for (const pugi::xpath_node& chart : page.select_nodes("//svg"))
    EXPECT_STRNE(chart.node().select_node(".//text[@class='chart-title']").node().text().as_string(), "");
  EXPECT_EQ(report.tables.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Batches, OddRuns, ::testing::ValuesIn(OddBatches()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

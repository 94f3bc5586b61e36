/*
 * Builds the balancing report in memory and writes it to disk as two separate steps. MakeReport
 * groups the run records by skill, fills the tables from all groups, then assembles the page from
 * a header, one summary paragraph per skill, one section of charts per skill and links to the
 * tables. WriteReport stores each table as CSV and the page beside them, which is what makes the
 * links in the page resolve.
 */
#include "src/autoplay/report/ReportPage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "src/autoplay/report/Batch.h"
#include "src/autoplay/report/Distributions.h"
#include "src/autoplay/report/EndReasons.h"
#include "src/autoplay/report/Failures.h"
#include "src/autoplay/report/StarLevels.h"
#include "src/autoplay/report/Stalls.h"
#include "src/autoplay/report/Summary.h"
#include "src/autoplay/report/Svg.h"
#include "src/autoplay/report/TimeShare.h"
#include "src/autoplay/report/WinRates.h"

namespace autoplay::report {

namespace {

// The style is embedded in the page, so the HTML file needs no stylesheet next to it.
constexpr const char* kStyle =
    "body{font-family:'DejaVu Sans',sans-serif;font-size:16px;color:#222;margin:24px 32px;background:#fafafa}"
    "h1{font-size:28px;margin:0 0 4px}h2{font-size:22px;margin:28px 0 8px;border-bottom:2px solid #ccc}"
    ".meta{color:#555;margin:0 0 12px}.summary{background:#fff;border:1px solid #ddd;padding:8px 20px;max-width:1180px}"
    ".summary p{line-height:1.45;margin:8px 0}.charts{display:flex;flex-wrap:wrap;gap:16px}"
    "figure{margin:0;background:#fff;border:1px solid #ddd;padding:6px}"
    "figcaption{font-size:14px;color:#444;max-width:550px;margin:4px 6px}"
    "table{border-collapse:collapse;background:#fff;font-size:14px}td,th{border:1px solid #ccc;padding:3px 8px}"
    "th{background:#eee}";

// Only the caption is escaped. The picture is markup already, and escaping it would show its
// source as text.
std::string Figure(const std::string& svg, const std::string& caption) {
  return "<figure>" + svg + "<figcaption>" + XmlEscaped(caption) + "</figcaption></figure>\n";
}

// Gives a table of at most ten stalls, or an empty string without any, so that the section shows
// no table with a header alone.
std::string StallList(const Batch& batch) {
  std::vector<Stall> stalls = Stalls(batch);
  if (stalls.empty()) return "";
  // Sorting comes before the cut to ten, so the stalls with the most wasted wins survive. Being
  // stable, it leaves equal ones in the order Stalls returned them.
  std::stable_sort(stalls.begin(), stalls.end(), [](const Stall& a, const Stall& b) { return a.wasted > b.wasted; });
  if (stalls.size() > 10) stalls.resize(10);
  std::string html = "<figure><table><caption>Longest stalls</caption><tr><th>run</th><th>minigames</th>"
                     "<th>lost</th><th>jobs still needed</th></tr>";
  for (const Stall& s : stalls)
    html += "<tr><td>" + std::to_string(s.run) + "</td><td>" + std::to_string(s.first) + "–" + std::to_string(s.last) +
            "</td><td>" + std::to_string(s.wasted) + "</td><td>" + XmlEscaped(s.neededJobs) + "</td></tr>";
  return html + "</table></figure>\n";
}

std::string Section(const Batch& batch) {
  std::string html = "<section><h2>Skill " + SkillName(batch.skill) + ": " + std::to_string(batch.runs.size()) +
                     " runs</h2><div class=\"charts\">\n";
  html += Figure(WinRateChart(batch), "Each cell: the share of plays won at that difficulty level. Red rows or columns show "
                                      "where the game gets too hard; grey cells were never reached.");
  html += Figure(FailureChart(batch), "The lost minigames by how they were lost.");
  html += Figure(TimeShareChart(batch), "How much of the countdown the wins used: boxes near 100 % are tight time limits.");
  html += Figure(EndReasonChart(batch), "Why the runs ended.");
  html += Figure(MinigamesPerBridgeChart(batch), "How many minigames a completed bridge took.");
  html += Figure(TotalScoreChart(batch), "The total score the runs ended with.");
  html += Figure(StarLevelChart(batch), "Median star level of each job after each minigame, with the middle half of runs shaded.");
  // The threshold is read from the constant that StallsOf applies, so the caption follows when it
  // changes.
  html += Figure(StallChart(batch), "Wins credited to jobs already at three stars while the bridge still needed another job, "
                                    "counted in stretches of " + std::to_string(kStallWins) + " or more.");
  html += StallList(batch);
  return html + "</div></section>\n";
}

}  // namespace

// Works for an empty list too: there are then no sections, the tables get no batches, and the page
// says that no runs were played.
Report MakeReport(const std::vector<RunRecord>& runs) {
  const std::vector<Batch> batches = BySkill(runs);
  Report report;
  // This order is also the order of the links on the page and of the files written.
  report.tables = {WinRateTable(batches),    FailureTable(batches),     TimeShareTable(batches),
                   EndReasonTable(batches),  MinigamesPerBridgeTable(batches), TotalScoreTable(batches),
                   StarLevelTable(batches),  StallTable(batches)};
  std::string skills;
  for (const auto& b : batches) skills += (skills.empty() ? "" : ", ") + SkillName(b.skill);
  // An alias into the report, so the text appended below lands in the value that is returned.
  std::string& html = report.html;
  html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"/><title>Bridge Trades balancing report</title><style>";
  html += kStyle;
  // The seed shown is that of the first run, and the test for an empty list must stay in front of
  // it because front() needs an element.
  html += "</style></head><body>\n<h1>Bridge Trades balancing report</h1>\n<p class=\"meta\">" + std::to_string(runs.size()) +
          " runs by the autoplay bot at skill " + skills + (runs.empty() ? "" : ", seed " + std::to_string(runs.front().seed)) +
          ". Skill is the chance that the bot means to win a minigame.</p>\n<div class=\"summary\">\n";
  for (const auto& b : batches) html += "<p>" + XmlEscaped(Summary(b)) + "</p>\n";
  if (batches.empty()) html += "<p>No runs were played.</p>\n";
  html += "</div>\n";
  for (const auto& b : batches) html += Section(b);
  html += "<h2>Tables</h2><p>";
  for (const auto& t : report.tables) html += "<a href=\"" + t.file + "\">" + t.file + "</a> ";
  html += "</p>\n</body></html>\n";
  return report;
}

void WriteReport(const std::filesystem::path& folder, const Report& report) {
  // With an error code the call reports failure without throwing, so the caller gets the same
  // exception type here as for a file that fails. A folder that exists already is no error.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error(folder.string() + ": cannot make the report folder: " + error.message());
  const auto write = [&](const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder / name;
    // Binary mode keeps the line ends as they were generated on each platform, and truncation
    // replaces the text of an earlier report.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the stream has to be tested after it: a full disk may show up
    // only at this point.
    out.close();
    if (!out) throw std::runtime_error(path.string() + ": cannot write the report");
  };
  // The page goes last. If a table fails, the exception leaves the files written so far in place
  // and the page untouched.
  for (const auto& t : report.tables) write(t.file, Csv(t));
  write("report.html", report.html);
}

}  // namespace autoplay::report

#pragma once
// The balancing report: one self-contained HTML page of charts over the bot's runs, and its tables
// as CSV files beside it.
#include <filesystem>
#include <string>
#include <vector>

#include "src/autoplay/RunReport.h"
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

/// The page and its tables, made from run records alone; the same runs give the same bytes.
struct Report {
  std::string html;
  std::vector<Table> tables;
};

[[nodiscard]] Report MakeReport(const std::vector<RunRecord>& runs);
/// Writes "report.html" and the tables into `folder`, made if missing. Throws std::runtime_error
/// naming the file that could not be written.
void WriteReport(const std::filesystem::path& folder, const Report& report);

}  // namespace autoplay::report

#pragma once
// A table of the report, written beside the page as one CSV file.
#include <string>
#include <vector>

namespace autoplay::report {

/// Rows of text cells under named columns, kept as the CSV file `file` will hold them.
struct Table {
  std::string file;  // "win_rates.csv"
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

/// The table as CSV: a header line, then one line per row; cells with a comma, quote or line
/// break are quoted.
[[nodiscard]] std::string Csv(const Table& table);

}  // namespace autoplay::report

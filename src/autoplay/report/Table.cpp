/*
 * Turns a table into CSV text in memory, with the column names as the first line; nothing here
 * writes the file.
 */
#include "src/autoplay/report/Table.h"

namespace autoplay::report {

namespace {

std::string Cell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // Doubles each quote inside the cell, so `a"b` comes out as `"a""b"`.
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Line(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + Cell(cells[i]);
  return line + "\n";
}

}  // namespace

std::string Csv(const Table& table) {
  std::string csv = Line(table.columns);
  for (const auto& row : table.rows) csv += Line(row);
  return csv;
}

}  // namespace autoplay::report

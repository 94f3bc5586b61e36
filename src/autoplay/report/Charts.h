#pragma once
// The kinds of chart the report draws, each a whole SVG with a title, two axis labels and a legend.
#include <optional>
#include <string>
#include <vector>

namespace autoplay::report {

/// A chart's title and axis names.
struct ChartText {
  std::string title;
  std::string xLabel;
  std::string yLabel;
};

/// One coloured series: a name for the legend and its values, one per category or index.
struct Series {
  std::string name;
  std::string colour;
  std::vector<double> values;
};

/// A row of a box plot: the five-number summary of a category's values.
struct Box {
  double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
  int count = 0;
};

/// A series of a band chart: the median line and the band from `low` to `high`, by index from 1.
struct Band {
  std::string name;
  std::string colour;
  std::vector<double> median, low, high;
};

/// Cells coloured from red (0) through yellow to green (1), labelled with their text; empty cells
/// are grey. `cells[row][column]`.
[[nodiscard]] std::string HeatMap(const ChartText& text, const std::vector<std::string>& columns,
                                  const std::vector<std::string>& rows,
                                  const std::vector<std::vector<std::optional<double>>>& cells,
                                  const std::vector<std::vector<std::string>>& cellText);
/// Horizontal bars, one per category, with the series stacked left to right.
[[nodiscard]] std::string StackedBars(const ChartText& text, const std::vector<std::string>& categories,
                                      const std::vector<Series>& series);
/// Vertical columns, one per label, of one series (a histogram).
[[nodiscard]] std::string Columns(const ChartText& text, const std::vector<std::string>& labels, const Series& series);
/// One horizontal box per category on an axis from 0 to `axisMax`; values shown as `axisScale` times
/// themselves (100 for shares shown in per cent).
[[nodiscard]] std::string BoxPlot(const ChartText& text, const std::vector<std::string>& categories,
                                  const std::vector<Box>& boxes, double axisMax, double axisScale);
/// Median lines with shaded bands over indices 1..n, on an axis from 0 to `axisMax`.
[[nodiscard]] std::string BandLines(const ChartText& text, const std::vector<Band>& bands, double axisMax);

}  // namespace autoplay::report

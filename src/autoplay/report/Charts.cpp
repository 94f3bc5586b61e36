/*
 * Turns prepared numbers into SVG text, one whole drawing per call, with nothing kept between
 * calls. A chart function first builds a frame, whose size follows from the plot height and the
 * legend, then asks it for a value axis, row names or both. It draws its own shapes straight into
 * the frame's drawing and lets the frame finish with axis lines and legend. Lengths along a value
 * axis are divided by the axis top the frame returns, so that axis has to come before the shapes.
 */
#include "src/autoplay/report/Charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "src/autoplay/report/Svg.h"

namespace autoplay::report {

namespace {

// Sizes here are in pixels. The width is fixed for all charts; only the height varies.
constexpr double kWidth = 560;
constexpr double kTop = 44;
constexpr double kRight = 20;
constexpr int kTickSize = 12;
constexpr int kLabelSize = 14;
constexpr double kCharWidth = 7.2;  // of 13-pixel DejaVu Sans, for laying out legends and margins

struct LegendEntry {
  std::string label;
  std::string colour;
};

/// A step of 1, 2 or 5 times a power of ten giving about five ticks up to `max`; at least 1 on an
/// axis of counts.
double NiceStep(double max, bool whole = true) {
  // Without values the step is 1, which also keeps zero and negative numbers out of the logarithm.
  // A `max` of 12 gives a raw step of 2.4 and so 5; on a fractional axis 0.9 gives 0.18, a power
  // of 0.1 and so 0.2.
  if (max <= 0) return 1;
  const double raw = whole ? std::max(1.0, max / 5) : max / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return m * power;
  // Reached when the raw step lies above five times the power: 37 gives 7.4, so the step is 10.
  return 10 * power;
}

// The first multiple of the step that covers `max`, at least one whole step, so charts can divide
// by it even when all values are zero. For 12 the step is 5 and the top 15.
double AxisTop(double max, bool whole) {
  const double step = NiceStep(max, whole);
  return std::max(step, std::ceil(max / step) * step);
}

// An estimate in pixels from the number of bytes, not a measurement; a multi-byte character counts
// more than once.
double LongestLabel(const std::vector<std::string>& labels) {
  std::size_t longest = 0;
  for (const auto& l : labels) longest = std::max(longest, l.size());
  return static_cast<double>(longest) * kCharWidth;
}

/// The parts every chart shares: title, plot area, axis labels, legend. Shapes go in between.
class Frame {
 public:
  // `left` must leave room for the row names or tick labels, which end 6 pixels short of it. The
  // drawing needs its height at once, so the legend has to be complete here and cannot grow later.
  Frame(const ChartText& text, double left, double plotHeight, std::vector<LegendEntry> legend)
      : left_(left), plotHeight_(plotHeight), legend_(std::move(legend)), svg_(static_cast<int>(kWidth), Height(), text.title) {
    svg_.Text(12, 24, text.title, 17, "start", "chart-title");
    svg_.Text(left_ + plotWidth() / 2, bottom() + 40, text.xLabel, kLabelSize, "middle", "axis-label x");
    svg_.Text(16, kTop + plotHeight_ / 2, text.yLabel, kLabelSize, "middle", "axis-label y", true);
  }

  [[nodiscard]] double left() const { return left_; }
  [[nodiscard]] double top() const { return kTop; }
  [[nodiscard]] double bottom() const { return kTop + plotHeight_; }
  [[nodiscard]] double plotWidth() const { return kWidth - kRight - left_; }
  [[nodiscard]] double plotHeight() const { return plotHeight_; }
  Svg& svg() { return svg_; }

  /// Ticks and grid lines of a linear axis from 0 to `max` along x, of counts when `whole`;
  /// returns the axis top.
  double XAxis(double max, bool whole, double scale = 1) {
    const double top = AxisTop(max, whole), step = NiceStep(max, whole);
    // The half step of slack keeps the last tick when repeated addition lands slightly above the
    // top.
    for (double v = 0; v <= top + step / 2; v += step) {
      const double x = left_ + plotWidth() * v / top;
      svg_.Line(x, kTop, x, bottom(), "#dddddd");
      // `scale` changes only the printed number, not the position: with 100, the tick at 0.2 reads
      // 20.
      svg_.Text(x, bottom() + 16, Number(v * scale, 2), kTickSize, "middle");
    }
    return top;
  }
  /// The same along y, always of whole numbers.
  double YAxis(double max) {
    const double top = AxisTop(max, true), step = NiceStep(max);
    for (double v = 0; v <= top + step / 2; v += step) {
      // SVG's y grows downwards, so larger values are subtracted from the bottom.
      const double y = bottom() - plotHeight_ * v / top;
      svg_.Line(left_, y, left_ + plotWidth(), y, "#dddddd");
      svg_.Text(left_ - 6, y + 4, Number(v, 2), kTickSize, "end");
    }
    return top;
  }
  /// Names of evenly spaced rows down the plot, at the left.
  void RowNames(const std::vector<std::string>& rows) {
    // The same division as in `Pitch`, so names line up with the middles of the rows the charts
    // draw. No rows count as one, to avoid dividing by zero.
    const double h = plotHeight_ / static_cast<double>(std::max<std::size_t>(rows.size(), 1));
    for (std::size_t i = 0; i < rows.size(); ++i)
      svg_.Text(left_ - 6, kTop + h * (static_cast<double>(i) + 0.5) + 4, rows[i], kTickSize, "end");
  }

  // Call this last: SVG paints in document order, so the axis lines drawn here stay visible over
  // bars that touch them.
  std::string Finish() {
    svg_.Line(left_, kTop, left_, bottom(), "#444444");
    svg_.Line(left_, bottom(), left_ + plotWidth(), bottom(), "#444444");
    svg_.BeginGroup("legend");
    double x = 12, y = LegendTop();
    for (const auto& entry : legend_) {
      const double w = 24 + static_cast<double>(entry.label.size()) * kCharWidth;
      // Wraps to a new row at 540 pixels. A nine-character label takes 88.8 pixels plus a gap of
      // 12, so five fit and the sixth wraps. An entry too wide for any row stays where it is if it
      // is already first, instead of leaving an empty row.
      if (x + w > kWidth - kRight && x > 12) {
        x = 12;
        y += 20;
      }
      svg_.Rect(x, y - 10, 12, 12, entry.colour);
      svg_.Text(x + 17, y, entry.label, 13);
      x += w + 12;
    }
    svg_.EndGroup();
    return svg_.Finish();
  }

 private:
  [[nodiscard]] double LegendTop() const { return bottom() + 66; }
  // Repeats the wrapping of `Finish` without drawing; both must change together, or the legend no
  // longer fits the image. A plot 200 high with a one-row legend gives 44 + 200 + 66 + 20 = 330.
  // It runs while `svg_` is being constructed, so it must not touch that member.
  [[nodiscard]] int Height() const {
    double x = 12, rows = 1;
    for (const auto& entry : legend_) {
      const double w = 24 + static_cast<double>(entry.label.size()) * kCharWidth;
      if (x + w > kWidth - kRight && x > 12) {
        x = 12;
        ++rows;
      }
      x += w + 12;
    }
    return static_cast<int>(LegendTop() + 20 * rows);
  }

  // The order of these members matters: they are initialised as declared, and `svg_` takes its
  // height from `plotHeight_` and `legend_`.
  double left_;
  double plotHeight_;
  std::vector<LegendEntry> legend_;
  Svg svg_;
};

std::vector<LegendEntry> LegendOf(const std::vector<Series>& series) {
  std::vector<LegendEntry> legend;
  for (const auto& s : series) legend.push_back({s.name, s.colour});
  return legend;
}

/// The height of a plot of `rows` rows: enough for the rotated axis label even with one row.
double RowsHeight(std::size_t rows) {
  // Up to three rows share the minimum of 96. Rows get 26 pixels up to twelve and 20 beyond, so 13
  // rows (260) make a lower plot than 12 (312).
  return std::max(96.0, static_cast<double>(rows) * (rows > 12 ? 20 : 26));
}

/// The distance between rows of a plot `height` high.
double Pitch(double height, std::size_t rows) { return height / static_cast<double>(std::max<std::size_t>(rows, 1)); }

/// The gap above and below a bar in a row `pitch` high: bars stay at most 22 pixels thick.
double Inset(double pitch) { return std::max(3.0, (pitch - 22) / 2); }

/// Red at 0, yellow at 0.5, green at 1.
std::string ShareColour(double share) {
  // Clamping keeps the channels within two hex digits, which the text buffer relies on. A share of
  // 0.25 lies halfway from red to yellow: 233, 129, 60, or #e9813c.
  const double t = std::clamp(share, 0.0, 1.0);
  const auto mix = [](double a, double b, double f) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  int r, g, b;
  if (t < 0.5) {
    r = mix(215, 250, t * 2), g = mix(48, 210, t * 2), b = mix(39, 80, t * 2);
  } else {
    r = mix(250, 40, (t - 0.5) * 2), g = mix(210, 160, (t - 0.5) * 2), b = mix(80, 70, (t - 0.5) * 2);
  }
  // Seven characters and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
  return text;
}

}  // namespace

// `cells` and `cellText` need an entry for each row and column, since they are indexed without a
// check.
std::string HeatMap(const ChartText& text, const std::vector<std::string>& columns, const std::vector<std::string>& rows,
                    const std::vector<std::vector<std::optional<double>>>& cells,
                    const std::vector<std::vector<std::string>>& cellText) {
  std::vector<LegendEntry> legend;
  // The samples go through the same colour function as the cells, so the legend follows any change
  // of the scale.
  for (const double share : {0.0, 0.25, 0.5, 0.75, 1.0}) legend.push_back({Number(share * 100, 0) + " % won", ShareColour(share)});
  legend.push_back({"not played", "#e6e6e6"});
  Frame frame(text, 40 + LongestLabel(rows), RowsHeight(rows.size()), legend);
  const double rowHeight = Pitch(frame.plotHeight(), rows.size());
  Svg& svg = frame.svg();
  frame.RowNames(rows);
  const double w = frame.plotWidth() / static_cast<double>(std::max<std::size_t>(columns.size(), 1));
  for (std::size_t c = 0; c < columns.size(); ++c)
    svg.Text(frame.left() + w * (static_cast<double>(c) + 0.5), frame.bottom() + 16, columns[c], kTickSize, "middle");
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const double x = frame.left() + w * static_cast<double>(c), y = frame.top() + rowHeight * static_cast<double>(r);
      const auto& value = cells[r][c];
      svg.Rect(x + 1, y + 1, w - 2, rowHeight - 2, value ? ShareColour(*value) : "#e6e6e6",
               rows[r] + " at " + columns[c] + ": " + cellText[r][c]);
      // Narrow cells go without drawn text. With row names of ten characters the plot is 428 wide:
      // 12 columns still show their text, 13 do not.
      if (value && w >= 34) svg.Text(x + w / 2, y + rowHeight / 2 + 4, cellText[r][c], 11, "middle");
    }
  return frame.Finish();
}

// Each series needs a value for each category, none of them negative, as widths are laid end to
// end.
std::string StackedBars(const ChartText& text, const std::vector<std::string>& categories, const std::vector<Series>& series) {
  Frame frame(text, 40 + LongestLabel(categories), RowsHeight(categories.size()), LegendOf(series));
  const double rowHeight = Pitch(frame.plotHeight(), categories.size()), inset = Inset(rowHeight);
  double max = 0;
  for (std::size_t c = 0; c < categories.size(); ++c) {
    double sum = 0;
    for (const auto& s : series) sum += s.values[c];
    // The axis must hold the longest whole stack, not the largest single value.
    max = std::max(max, sum);
  }
  const double top = frame.XAxis(max, true);
  frame.RowNames(categories);
  Svg& svg = frame.svg();
  for (std::size_t c = 0; c < categories.size(); ++c) {
    double x = frame.left();
    const double y = frame.top() + rowHeight * static_cast<double>(c);
    for (const auto& s : series) {
      const double w = frame.plotWidth() * s.values[c] / top;
      // A zero value adds no rectangle and leaves the next segment where it would have been.
      if (w > 0) svg.Rect(x, y + inset, w, rowHeight - 2 * inset, s.colour, categories[c] + ", " + s.name + ": " + Number(s.values[c], 2));
      x += w;
    }
  }
  return frame.Finish();
}

std::string Columns(const ChartText& text, const std::vector<std::string>& labels, const Series& series) {
  Frame frame(text, 56, 200, LegendOf({series}));
  double max = 0;
  for (const double v : series.values) max = std::max(max, v);
  const double top = frame.YAxis(max);
  Svg& svg = frame.svg();
  // Columns stop widening at 48 pixels, so a few of them stand at the left instead of filling the
  // plot.
  const double w = std::min(48.0, frame.plotWidth() / static_cast<double>(std::max<std::size_t>(labels.size(), 1)));
  // Label every column while they fit, else every few.
  const std::size_t every = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(LongestLabel(labels) / std::max(w, 1.0) + 0.2)));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double x = frame.left() + w * static_cast<double>(i);
    const double h = frame.plotHeight() * series.values[i] / top;
    // Below a width of 3 the gap gives way, so that a column stays at least one pixel wide.
    if (h > 0) svg.Rect(x + 1, frame.bottom() - h, std::max(w - 2, 1.0), h, series.colour, labels[i] + ": " + Number(series.values[i], 2));
    // With 44 columns of 11 pixels and three-character labels, 21.6 / 11 + 0.2 rounds up to 3, so
    // every third column is named.
    if (i % every == 0) svg.Text(x + w / 2, frame.bottom() + 16, labels[i], kTickSize, "middle");
  }
  return frame.Finish();
}

std::string BoxPlot(const ChartText& text, const std::vector<std::string>& categories, const std::vector<Box>& boxes,
                    double axisMax, double axisScale) {
  const std::string boxColour = "#7aa6d6", medianColour = "#1b3d6e";
  Frame frame(text, 40 + LongestLabel(categories), RowsHeight(categories.size()),
              {{"middle half (25th to 75th percentile)", boxColour}, {"median", medianColour}, {"whiskers: fewest to most", "#444444"}});
  // Fractional steps are allowed here: an `axisMax` of 1 gives ticks 0.2 apart. It must cover the
  // largest value, or whiskers run out of the plot.
  const double top = frame.XAxis(axisMax, false, axisScale);
  const double rowHeight = Pitch(frame.plotHeight(), categories.size()), inset = Inset(rowHeight);
  frame.RowNames(categories);
  Svg& svg = frame.svg();
  const auto X = [&](double v) { return frame.left() + frame.plotWidth() * v / top; };
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const Box& b = boxes[c];
    // A category without values keeps its named row but gets no box, which would otherwise sit at
    // zero.
    if (b.count == 0) continue;
    const double y = frame.top() + rowHeight * static_cast<double>(c), mid = y + rowHeight / 2;
    svg.Line(X(b.min), mid, X(b.max), mid, "#444444");
    svg.Line(X(b.min), y + inset + 3, X(b.min), y + rowHeight - inset - 3, "#444444");
    svg.Line(X(b.max), y + inset + 3, X(b.max), y + rowHeight - inset - 3, "#444444");
    // Drawn after the whiskers and before the median, so it covers the line through the middle but
    // not the median. Equal quartiles still give a box one pixel wide.
    svg.Rect(X(b.q1), y + inset + 1, std::max(X(b.q3) - X(b.q1), 1.0), rowHeight - 2 * inset - 2, boxColour,
             categories[c] + ": median " + Number(b.median * axisScale, 1) + " of " + std::to_string(b.count));
    svg.Line(X(b.median), y + inset, X(b.median), y + rowHeight - inset, medianColour, 3);
  }
  return frame.Finish();
}

std::string BandLines(const ChartText& text, const std::vector<Band>& bands, double axisMax) {
  std::vector<LegendEntry> legend;
  for (const auto& b : bands) legend.push_back({b.name, b.colour});
  legend.push_back({"line: median; band: 25th to 75th percentile", "#bbbbbb"});
  Frame frame(text, 56, 220, legend);
  const double top = frame.YAxis(axisMax);
  std::size_t n = 0;
  // The longest median sets the x axis; shorter bands end early.
  for (const auto& b : bands) n = std::max(n, b.median.size());
  Svg& svg = frame.svg();
  const auto X = [&](std::size_t i) {
    // A single index goes in the middle, since n - 1 would be a zero divisor.
    return frame.left() + (n > 1 ? frame.plotWidth() * static_cast<double>(i) / static_cast<double>(n - 1) : frame.plotWidth() / 2);
  };
  const auto Y = [&](double v) { return frame.bottom() - frame.plotHeight() * v / top; };
  const double step = NiceStep(static_cast<double>(n));
  // Indices start at 1, but later ticks fall on multiples of the step: for n = 30 the step is 10,
  // giving 1, 10, 20, 30.
  for (double v = 1; v <= static_cast<double>(n); v += (v == 1 && step > 1 ? step - 1 : step))
    svg.Text(X(static_cast<std::size_t>(v) - 1), frame.bottom() + 16, Number(v, 0), kTickSize, "middle");
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const Band& b = bands[k];
    // Medians of whole star levels often coincide; a small shift keeps every line in sight.
    const double shift = (static_cast<double>(k) - static_cast<double>(bands.size() - 1) / 2) * 2.5;
    std::vector<std::pair<double, double>> area, line;
    for (std::size_t i = 0; i < b.high.size(); ++i) area.emplace_back(X(i), Y(b.high[i]));
    // Back along the low edge from right to left, so the outline closes without crossing itself.
    for (std::size_t i = b.low.size(); i-- > 0;) area.emplace_back(X(i), Y(b.low[i]));
    // Only the line moves, by -2.5, 0 and 2.5 pixels for three bands; the shaded area keeps its
    // true place.
    for (std::size_t i = 0; i < b.median.size(); ++i) line.emplace_back(X(i), Y(b.median[i]) + shift);
    if (!area.empty()) svg.Polygon(area, b.colour, 0.15);
    // A line through one point would show nothing, so it becomes a dot.
    if (line.size() == 1) svg.Circle(line[0].first, line[0].second, 3, b.colour);
    else if (!line.empty()) svg.Polyline(line, b.colour);
  }
  return frame.Finish();
}

}  // namespace autoplay::report

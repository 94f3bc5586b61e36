#pragma once
// A small SVG writer for the report's charts: shapes and text in pixel coordinates, escaped, with
// numbers printed the same way on every machine.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace autoplay::report {

/// `text` with the five XML special characters escaped.
[[nodiscard]] std::string XmlEscaped(std::string_view text);
/// `value` with at most `decimals` places and no trailing zeros: "0.5", "12", "0.729".
[[nodiscard]] std::string Number(double value, int decimals = 2);

/// One SVG picture, built shape by shape and closed by `Finish`.
class Svg {
 public:
  /// A picture of `width` x `height` pixels; `title` becomes its accessible <title>.
  Svg(int width, int height, std::string_view title);

  void Rect(double x, double y, double w, double h, std::string_view fill, std::string_view tooltip = {});
  void Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1);
  /// Text at (x, y); `anchor` is start, middle or end; `rotated` turns it a quarter left about (x, y).
  void Text(double x, double y, std::string_view text, int size, std::string_view anchor = "start",
            std::string_view cssClass = {}, bool rotated = false);
  void Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width = 2);
  void Polygon(const std::vector<std::pair<double, double>>& points, std::string_view fill, double opacity);
  void Circle(double x, double y, double r, std::string_view fill);
  /// Opens and closes a group with a class, so that a chart's parts can be told apart.
  void BeginGroup(std::string_view cssClass);
  void EndGroup();

  /// The finished picture as one <svg> element.
  [[nodiscard]] std::string Finish();

 private:
  std::string body_;
};

}  // namespace autoplay::report

/*
 * Builds an SVG picture as one growing string. The constructor opens the root element, each
 * drawing call appends a complete shape in call order, so later shapes cover earlier ones, and
 * Finish adds the closing tag. Strings pass through XmlEscaped and coordinates through Number on
 * their way into the markup.
 */
#include "src/autoplay/report/Svg.h"

#include <cmath>
#include <cstdio>

namespace autoplay::report {

std::string XmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input means that the ampersand of an entity just written is not escaped
  // again.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Number(double value, int decimals) {
  // Infinity and NaN would print as words, which are not valid SVG coordinates.
  if (!std::isfinite(value)) return "0";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string s = text;
  // Only digits after a point may be trimmed: "12.50" becomes "12.5" and "3.00" becomes "3", but
  // "100" printed with 0 decimals must keep its zeros.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  // A small negative value can round to minus zero: -0.04 at one decimal prints "-0.0", which the
  // trimming leaves as "-0".
  return s == "-0" ? "0" : s;
}

namespace {

std::string Points(const std::vector<std::pair<double, double>>& points) {
  std::string out;
  for (const auto& [x, y] : points) out += (out.empty() ? "" : " ") + Number(x, 1) + "," + Number(y, 1);
  return out;
}

}  // namespace

Svg::Svg(int width, int height, std::string_view title) {
  body_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" + std::to_string(width) +
          "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
          std::to_string(height) + "\" role=\"img\"><title>" + XmlEscaped(title) + "</title>";
}

void Svg::Rect(double x, double y, double w, double h, std::string_view fill, std::string_view tooltip) {
  body_ += "<rect x=\"" + Number(x, 1) + "\" y=\"" + Number(y, 1) + "\" width=\"" + Number(w, 1) + "\" height=\"" +
           Number(h, 1) + "\" fill=\"" + XmlEscaped(fill) + "\"";
  // A tooltip is a title element inside the rectangle, so the tag can close itself only when there
  // is none.
  if (tooltip.empty()) body_ += "/>";
  else body_ += "><title>" + XmlEscaped(tooltip) + "</title></rect>";
}

void Svg::Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width) {
  body_ += "<line x1=\"" + Number(x1, 1) + "\" y1=\"" + Number(y1, 1) + "\" x2=\"" + Number(x2, 1) + "\" y2=\"" +
           Number(y2, 1) + "\" stroke=\"" + XmlEscaped(stroke) + "\" stroke-width=\"" + Number(width, 1) + "\"/>";
}

void Svg::Text(double x, double y, std::string_view text, int size, std::string_view anchor, std::string_view cssClass,
               bool rotated) {
  body_ += "<text x=\"" + Number(x, 1) + "\" y=\"" + Number(y, 1) + "\" font-size=\"" + std::to_string(size) +
           "\" text-anchor=\"" + XmlEscaped(anchor) + "\"";
  if (!cssClass.empty()) body_ += " class=\"" + XmlEscaped(cssClass) + "\"";
  // The rotation names the text's own position as its centre; without it the text would swing
  // about the picture's origin.
  if (rotated) body_ += " transform=\"rotate(-90 " + Number(x, 1) + " " + Number(y, 1) + ")\"";
  body_ += ">" + XmlEscaped(text) + "</text>";
}

void Svg::Polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke, double width) {
  // SVG fills a polyline black by default, hence the explicit none.
  body_ += "<polyline points=\"" + Points(points) + "\" fill=\"none\" stroke=\"" + XmlEscaped(stroke) +
           "\" stroke-width=\"" + Number(width, 1) + "\"/>";
}

void Svg::Polygon(const std::vector<std::pair<double, double>>& points, std::string_view fill, double opacity) {
  // Opacity gets two decimals because one would turn 0.18 into 0.2.
  body_ += "<polygon points=\"" + Points(points) + "\" fill=\"" + XmlEscaped(fill) + "\" fill-opacity=\"" +
           Number(opacity, 2) + "\"/>";
}

void Svg::Circle(double x, double y, double r, std::string_view fill) {
  body_ += "<circle cx=\"" + Number(x, 1) + "\" cy=\"" + Number(y, 1) + "\" r=\"" + Number(r, 1) + "\" fill=\"" +
           XmlEscaped(fill) + "\"/>";
}

// Each group needs its EndGroup before Finish, as nothing here tracks open groups and the XML
// would be unbalanced.
void Svg::BeginGroup(std::string_view cssClass) { body_ += "<g class=\"" + XmlEscaped(cssClass) + "\">"; }

void Svg::EndGroup() { body_ += "</g>"; }

// The closing tag goes onto a copy, so the stored body stays open and a second call returns the
// same picture.
std::string Svg::Finish() { return body_ + "</svg>"; }

}  // namespace autoplay::report

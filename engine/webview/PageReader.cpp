/*
 * Pulls messages and forms out of HTML by scanning for tags, without building a document tree, and
 * offers the address and encoding helpers that submitting a form needs. ForEachTag jumps from one
 * '<' to the next, and ReadTag turns each into a Tag or drops it. PageMessages and PageForms are
 * visitors over that stream, so neither sees the text between tags.
 */
#include "engine/webview/PageReader.h"

#include <cctype>
#include <map>
#include <optional>

namespace engine {
namespace {

/// One start or end tag with its attributes (names lower-cased, values with entities decoded).
struct Tag {
  std::string name;
  bool closing = false;
  std::map<std::string, std::string> attributes;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string DecodeEntities(std::string_view text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''}};
  std::string out;
  // One pass over the input, so decoded text is not decoded again: "&amp;lt;" gives "&lt;" and
  // stops there.
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '&') {
      for (const auto& [entity, c] : kEntities) {
        if (text.substr(i, entity.size()) == entity) {
          out += c;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// Reads the tag that starts at html[at] == '<'; moves `at` past it. Nothing for comments and
/// declarations, which are skipped too.
std::optional<Tag> ReadTag(std::string_view html, std::size_t& at) {
  if (html.substr(at, 4) == "<!--") {
    const std::size_t end = html.find("-->", at + 4);
    // A comment that never ends swallows the rest of the page.
    at = end == std::string_view::npos ? html.size() : end + 3;
    return std::nullopt;
  }
  std::size_t i = at + 1;
  Tag tag;
  if (i < html.size() && html[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const std::size_t nameStart = i;
  while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-')) ++i;
  // A declaration gets an empty name, since its '!' ends the name at once; the loop below still
  // runs on to the '>' so that all of it is skipped before the tag is dropped.
  tag.name = Lower(html.substr(nameStart, i - nameStart));
  while (i < html.size() && html[i] != '>') {
    if (IsSpace(html[i]) || html[i] == '/') {
      ++i;
      continue;
    }
    const std::size_t keyStart = i;
    while (i < html.size() && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
    const std::string key = Lower(html.substr(keyStart, i - keyStart));
    std::string value;
    if (i < html.size() && html[i] == '=') {
      ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i++];
        const std::size_t end = html.find(quote, i);
        // Without a closing quote the value runs to the end of the page, and the tag is then
        // dropped below.
        const std::size_t stop = end == std::string_view::npos ? html.size() : end;
        value = DecodeEntities(html.substr(i, stop - i));
        i = stop == html.size() ? stop : stop + 1;
      } else {
        // An unquoted value ends only at a blank or '>', so the slashes of action=/a/b stay in it.
        const std::size_t valueStart = i;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '>') ++i;
        value = DecodeEntities(html.substr(valueStart, i - valueStart));
      }
    }
    // emplace keeps the first of two attributes with the same name.
    if (!key.empty()) tag.attributes.emplace(key, value);
    if (key.empty() && i < html.size() && html[i] != '>') ++i;
  }
  // A tag still open at the end of the page is no tag, as in a browser.
  at = i < html.size() ? i + 1 : html.size();
  if (tag.name.empty() || i >= html.size()) return std::nullopt;
  return tag;
}

/// Calls `visit` for every tag of the page in order.
template <class Visit>
void ForEachTag(std::string_view html, Visit visit) {
  std::size_t at = 0;
  // ReadTag always moves `at` past the '<' it was given, which is what lets this loop end.
  while ((at = html.find('<', at)) != std::string_view::npos) {
    if (std::optional<Tag> tag = ReadTag(html, at)) visit(*tag);
  }
}

std::string Attribute(const Tag& tag, const std::string& name) {
  const auto found = tag.attributes.find(name);
  return found == tag.attributes.end() ? "" : found->second;
}

}  // namespace

std::vector<std::string> PageMessages(std::string_view html) {
  std::vector<std::string> messages;
  ForEachTag(html, [&](const Tag& tag) {
    if (!tag.closing && tag.name == "meta" && Attribute(tag, "name") == "page-message")
      messages.push_back(Attribute(tag, "content"));
  });
  return messages;
}

std::vector<PageForm> PageForms(std::string_view html) {
  std::vector<PageForm> forms;
  bool inForm = false;
  ForEachTag(html, [&](const Tag& tag) {
    if (tag.name == "form") {
      // Inputs after the closing tag belong to no form. inForm turns true only together with the
      // emplace_back below, so forms.back() has an entry whenever a field is read.
      inForm = !tag.closing;
      if (inForm) {
        PageForm& form = forms.emplace_back();
        form.action = Attribute(tag, "action");
        // A missing or empty method leaves PageForm's default "get"; lower-casing lets SubmitForm
        // compare with "post".
        if (const std::string method = Lower(Attribute(tag, "method")); !method.empty()) form.method = method;
      }
    } else if (inForm && !tag.closing && (tag.name == "input" || tag.name == "textarea" || tag.name == "select")) {
      if (const std::string name = Attribute(tag, "name"); !name.empty()) {
        forms.back().fields.push_back(name);
        if (const std::string value = Attribute(tag, "value"); !value.empty()) forms.back().values[name] = value;
      }
    }
  });
  return forms;
}

std::string ResolveAddress(const std::string& base, const std::string& reference) {
  if (reference.empty()) return base;
  if (reference.find("://") != std::string::npos) return reference;
  const std::size_t scheme = base.find("://");
  const std::size_t hostEnd = scheme == std::string::npos ? std::string::npos : base.find('/', scheme + 3);
  const std::string origin = hostEnd == std::string::npos ? base : base.substr(0, hostEnd);
  if (reference.front() == '/') return origin + reference;
  // Relative to the page's folder: everything up to its last '/' before any query.
  const std::string path = base.substr(0, base.find_first_of("?#"));
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos || slash < origin.size() ? origin + "/" : path.substr(0, slash + 1);
  return folder + reference;
}

std::string FormEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first, then low: '&' is 0x26 and becomes "%26". The unsigned byte keeps both
      // indexes within 0 to 15.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace engine

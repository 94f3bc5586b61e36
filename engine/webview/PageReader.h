#pragma once
// Reads the few things the headless web view needs from a page's HTML: the messages the page
// posts on load and its first form.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A page's form: where it goes, the names of its fields and the values they start with.
struct PageForm {
  std::string action;  // as written; "" means the page's own address
  std::string method = "get";
  std::vector<std::string> fields;
  std::map<std::string, std::string> values;  // the value attribute of each field that has one
};

/// The content of every <meta name="page-message" content="..."> in the page, in order, with
/// entities decoded. Pages post these texts to the message handler when they load.
[[nodiscard]] std::vector<std::string> PageMessages(std::string_view html);
/// Every <form> of the page, in order, with the names of the inputs inside it.
[[nodiscard]] std::vector<PageForm> PageForms(std::string_view html);
/// `reference` resolved against the page address `base` (absolute, "/path" or "").
[[nodiscard]] std::string ResolveAddress(const std::string& base, const std::string& reference);
/// `text` percent-encoded for a form body (blanks as "+").
[[nodiscard]] std::string FormEncode(std::string_view text);

}  // namespace engine

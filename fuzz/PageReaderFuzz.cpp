// libFuzzer target for the headless web view's page reader: page messages, forms, addresses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/webview/PageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string html(reinterpret_cast<const char*>(data), size);
  (void)engine::PageMessages(html);
  for (const engine::PageForm& form : engine::PageForms(html)) {
    (void)engine::ResolveAddress("https://127.0.0.1:8443/signup/", form.action);
    for (const std::string& field : form.fields) {
      // An encoded value never carries a separator of the form body.
      const std::string encoded = engine::FormEncode(field);
      if (encoded.find_first_of("&= ") != std::string::npos) std::abort();
    }
  }
  return 0;
}

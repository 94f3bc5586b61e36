/*
 * Parses the template on the calling thread, so the returned future is already ready; an exception
 * from the parse waits in it until get().
 */
#include "engine/core/TemplateParse.h"

#include <exception>

namespace engine {

std::future<std::shared_ptr<const Template>> StartTemplateParse(std::filesystem::path file, std::string path) {
  std::promise<std::shared_ptr<const Template>> parsed;
  try {
    parsed.set_value(ParseTemplateFile(file, std::move(path)));
  } catch (...) {
    parsed.set_exception(std::current_exception());
  }
  return parsed.get_future();
}

}  // namespace engine

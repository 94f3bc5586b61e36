/*
 * Parses a template file on another thread, delivering through a future.
 */
#include "engine/core/TemplateParse.h"

namespace engine {

std::future<std::shared_ptr<const Template>> StartTemplateParse(std::filesystem::path file, std::string path) {
  // Destroying this future blocks until the parse ends.
  return std::async(std::launch::async, ParseTemplateFile, std::move(file), std::move(path));
}

}  // namespace engine

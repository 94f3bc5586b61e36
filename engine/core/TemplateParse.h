#pragma once
// Where a template file is read when a scene asks for it asynchronously: a worker thread on the
// desktop; in the browser (no threads without cross-origin isolation) right away, its result
// still handed over on a later frame like any other.
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

[[nodiscard]] std::future<std::shared_ptr<const Template>> StartTemplateParse(std::filesystem::path file, std::string path);

}  // namespace engine

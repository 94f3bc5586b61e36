#pragma once
// An awarded badge: its texts in English and Spanish and its picture.
#include <memory>
#include <string>

#include "engine/platform/Texture.h"

namespace Quorvell::Venmark {

/// A badge the backend awarded; `image` is null when its picture could not be loaded.
class Badge {
 public:
  std::string title;
  std::string title_sp;
  std::string desc;
  std::string desc_sp;
  std::shared_ptr<const engine::Texture> image;

  Badge(std::string _title, std::string _desc, std::string _title_sp, std::string _desc_sp,
        std::shared_ptr<const engine::Texture> _image)
      : title(std::move(_title)), title_sp(std::move(_title_sp)), desc(std::move(_desc)), desc_sp(std::move(_desc_sp)),
        image(std::move(_image)) {}

  /// "title: description".
  [[nodiscard]] std::string ToString() const { return title + ": " + desc; }
};

}  // namespace Quorvell::Venmark

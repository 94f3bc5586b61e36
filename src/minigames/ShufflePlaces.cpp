/*
 * Permutes the anchored positions of a list of UI objects by shuffling copies of them and writing
 * these back in list order.
 */
#include "src/minigames/ShufflePlaces.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "src/util/ListExtensions.h"

void ShufflePlaces::Shuffle() {
  std::vector<engine::RectLayout*> rects;
  // All entries are checked before any position is written, so one bad entry leaves the whole
  // layout untouched.
  for (const auto& ref : objects) {
    engine::GameObject* object = ref.Get();
    if (!object || !object->transform.rect) {
      engine::Log::Error(gameObject().Path() + ": ShufflePlaces has an entry that is not a UI object; nothing moved");
      return;
    }
    rects.push_back(&*object->transform.rect);
  }
  std::vector<engine::Vector2> places;
  for (const auto* r : rects) places.push_back(r->anchoredPosition);
  ListExtensions::Shuffle(places);
  for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->anchoredPosition = places[i];
}

ENGINE_COMPONENT(ShufflePlaces) {
  type.Field("objects", &ShufflePlaces::objects);
  type.Method("Shuffle", &ShufflePlaces::Shuffle);
}

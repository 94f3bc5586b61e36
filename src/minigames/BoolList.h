#pragma once
// Lists of true/false flags in scene files. std::vector<bool> hands out proxies, not bool&, so the
// general list codec cannot read into it.
#include <vector>

#include "engine/core/Reflection.h"

template <>
struct engine::Codec<std::vector<bool>> {
  static void Read(std::vector<bool>& v, const Json& j, ReadContext& c) {
    if (!j.is_array()) c.Fail("expected a list, found " + JsonKind(j));
    v.assign(j.size(), false);
    const std::string field = c.field;
    for (std::size_t i = 0; i < j.size(); ++i) {
      c.field = field + "[" + std::to_string(i) + "]";
      bool flag = false;
      ReadValue(flag, j[i], c);
      v[i] = flag;
    }
    c.field = field;
  }
  static Json Write(const std::vector<bool>& v) {
    Json out = Json::array();
    for (bool flag : v) out.push_back(flag);
    return out;
  }
};

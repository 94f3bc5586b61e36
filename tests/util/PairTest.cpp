/*
 * Checks a two-value template in three uses: as a plain value, as JSON, and as a field read from
 * scene data. Each conversion is tested in both directions, so a pair that is written out must
 * read back equal. The scene data part also pins down the error text, since a failed read throws a
 * SceneError whose message must name the place that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "src/util/Pair.h"

namespace {

// The second type defaults to the first, so Pair<int> and Pair<int, int> are one type and not
// merely convertible.
static_assert(std::is_same_v<Pair<int>, Pair<int, int>>);
static_assert(std::is_same_v<Quorvell::Venmark::Pair<std::string, std::string>, Pair<std::string, std::string>>);

TEST(PairTest, HoldsItsTwoValues) {
  const Pair<std::string, int> p("score", 7);
  EXPECT_EQ(p.One, "score");
  EXPECT_EQ(p.Two, 7);
  const Pair<int> cell(2, 3);
  EXPECT_EQ(cell.One + cell.Two, 5);
}

TEST(PairTest, MapsToJsonByFieldName) {
  const std::vector<Pair<std::string, std::string>> data{{"bronzeBadgeCompleted", "true"}, {"a", "b"}};
  const nlohmann::json json = data;
  EXPECT_EQ(json.dump(), R"([{"One":"bronzeBadgeCompleted","Two":"true"},{"One":"a","Two":"b"}])");
  using Pairs = std::vector<Pair<std::string, std::string>>;
  EXPECT_EQ(json.get<Pairs>(), data);
}

TEST(PairTest, ReadsFromSceneDataWithClearErrors) {
  engine::ReadContext context{.file = "Erase.json", .objectPath = "/Game", .component = "EraseGame", .field = "cell"};
  Pair<int> cell;
  engine::ReadValue(cell, engine::Json::parse(R"({"One": 4, "Two": 5})"), context);
  EXPECT_EQ(cell, Pair<int>(4, 5));
  EXPECT_EQ(engine::WriteValue(cell), engine::Json::parse(R"({"One": 4, "Two": 5})"));

  // Returns the message instead of letting the exception escape, so each bad input below needs
  // just one line.
  const auto failure = [&](const char* json) {
    try {
      engine::ReadValue(cell, engine::Json::parse(json), context);
    } catch (const engine::SceneError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  {
    const std::string wrongType = failure(R"({"One": "x", "Two": 5})");
    EXPECT_NE(wrongType.find("Erase.json"), std::string::npos) << wrongType;
    // The path joins the context's field, "cell", to the member that failed, "One".
    EXPECT_NE(wrongType.find("cell.One"), std::string::npos) << wrongType;
  }
  EXPECT_NE(failure(R"({"One": 1})").find("needs both One and Two"), std::string::npos);
  EXPECT_NE(failure(R"({"One": 1, "Two": 2, "Three": 3})").find("Three"), std::string::npos);
  EXPECT_NE(failure("[1, 2]").find("expected an object"), std::string::npos);
}

}  // namespace

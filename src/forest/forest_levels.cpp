/*
 * Answers every lookup from two constant tables, one indexed by level number minus one and one by
 * the kind's enum value. The columns of a level and the rows of names must both follow the
 * declaration order of the kinds: moving an entry in one place alone would still compile but give
 * a kind another's count or tag.
 */
#include "forest/forest_levels.h"

#include <numeric>

namespace forest {

namespace {

// Columns in kind order: stag, zebra, tree, sheep, parasaurolophus, ankylosaurus, stegosaurus,
// apatosaurus, bear, cow.
constexpr std::array<Level, kLevelCount> kLevels{{
    {100, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {200, {3, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
    {240, {5, 2, 2, 0, 0, 0, 0, 0, 0, 0}},
    {240, {5, 2, 2, 2, 0, 0, 0, 0, 0, 0}},
    {300, {5, 2, 2, 2, 3, 0, 0, 0, 0, 0}},
    {180, {0, 0, 0, 0, 0, 5, 0, 0, 0, 0}},
    {180, {0, 0, 0, 0, 0, 5, 5, 0, 0, 0}},
    {180, {0, 0, 0, 0, 0, 5, 5, 2, 0, 0}},
    {240, {0, 0, 0, 0, 0, 5, 5, 2, 2, 0}},
    {300, {0, 0, 0, 0, 0, 5, 5, 2, 0, 5}},
}};

// The tag is for matching scene objects, the name for display; the two need not resemble each
// other.
struct KindNames {
  std::string_view tag;
  std::string_view name;
};
constexpr std::array<KindNames, kKindCount> kNames{{
    {"Stag", "Stags"},
    {"Zebra", "Zebras"},
    {"Tree", "Trees"},
    {"Sheep", "Sheep"},
    {"DinoChild2", "Parasaurolophus"},
    {"DinoChild5", "Ankylosaurus"},
    {"DinoChild3", "Stegosaurus"},
    {"DinoChild1", "Apatosaurus"},
    {"Bear", "Bears"},
    {"Cow", "Cows"},
}};

}  // namespace

// Level 4, for example, gives 5 + 2 + 2 + 2 = 11.
int Level::total() const {
  return std::accumulate(required.begin(), required.end(), 0);
}

const Level* levelTable(int number) {
  if (number < 1 || number > kLevelCount) return nullptr;
  // Points into the constant table, so the result stays valid and callers need not free it.
  return &kLevels[static_cast<std::size_t>(number - 1)];
}

std::string_view kindTag(Kind kind) {
  return kNames[static_cast<std::size_t>(kind)].tag;
}

std::string_view kindName(Kind kind) {
  return kNames[static_cast<std::size_t>(kind)].name;
}

}  // namespace forest

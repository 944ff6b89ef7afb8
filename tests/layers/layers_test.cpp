// The layers of the source tree: every #include between folders of src/ goes in a direction the
// table in docs/engine.md ("Layers") allows. The engine's own modules are kept apart by the build
// itself (each module's include root holds only the modules it declares). The World class itself
// is included only by the engine core, so that changing it rebuilds little.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both paths start from the source directory the build passes in, so the tests do not depend on
// the directory they are run from.
const fs::path kSource = fs::path(STOMP_SOURCE_DIR) / "src";
const fs::path kNotes = fs::path(STOMP_SOURCE_DIR) / "docs" / "engine.md";

// Splits on commas and trims spaces and backticks from both ends of each piece, so " `level`,
// `menu` " gives "level" and "menu".
std::vector<std::string> splitList(const std::string& cell) {
  std::vector<std::string> items;
  std::stringstream in(cell);
  std::string item;
  while (std::getline(in, item, ',')) {
    const auto first = item.find_first_not_of(" `");
    const auto last = item.find_last_not_of(" `");
    // A piece made only of spaces and backticks has no first character to keep and is dropped, so
    // a blank cell gives an empty list.
    if (first != std::string::npos) items.push_back(item.substr(first, last - first + 1));
  }
  return items;
}

// Folder -> the folders it may include, from the table under "## Layers".
std::map<std::string, std::set<std::string>> allowedDirections() {
  // If the notes cannot be opened, the loop reads nothing and the map comes back empty, which the
  // caller's ASSERT turns into a failure.
  std::ifstream notes(kNotes);
  std::map<std::string, std::vector<std::string>> rows;
  std::string line;
  bool inSection = false;
  while (std::getline(notes, line)) {
    // Any other second-level heading ends the section; a "### " heading does not match the prefix
    // and leaves the state alone.
    if (line.rfind("## ", 0) == 0) inSection = line == "## Layers";
    // Only rows whose first cell opens with a backtick count, which passes over the table's header
    // and its dashed separator.
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    // Dropping the leading pipe makes cells[0] the folder column and cells[1] the list of what it
    // may include.
    std::stringstream row(line.substr(1));
    std::string cell;
    while (std::getline(row, cell, '|')) cells.push_back(cell);
    if (cells.size() < 2) continue;
    // A first cell may name several folders, and each gets the same list; a later row for the same
    // folder replaces the earlier one.
    for (const std::string& folder : splitList(cells[0])) rows[folder] = splitList(cells[1]);
  }
  std::map<std::string, std::set<std::string>> allowed;
  for (const auto& [folder, targets] : rows) {
    allowed[folder] = {targets.begin(), targets.end()};
    // A folder may include its own headers without its row having to say so.
    allowed[folder].insert(folder);
  }
  return allowed;
}

// One quoted include, with the place it was found so that a failure can point to it.
struct Include {
  fs::path file;
  int line;
  std::string target;  // the first folder of the included path
  std::string text;
};

// Reads the sources as text, line by line, without preprocessing: an include under an inactive #if
// counts too, while one in angle brackets does not.
std::vector<Include> includesBetweenFolders(const std::set<std::string>& folders) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
      continue;
    }
    std::ifstream in(path);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::smatch match;
      if (!std::regex_search(text, match, include)) continue;
      const std::string included = match[1];
      // For "level/play_area.h" this is "level"; a path without a slash is skipped on the next
      // line.
      const std::string first = included.substr(0, included.find('/'));
      if (included.find('/') == std::string::npos) continue;  // a library's own header
      // A first folder that src/ does not have belongs to a library and is ignored. A leading ".."
      // is kept although it names no folder, so that the test can reject it.
      if (first == ".." || folders.count(first)) found.push_back({path, number, first, included});
    }
  }
  return found;
}

TEST(Layers, EveryIncludeGoesInAnAllowedDirection) {
  const auto allowed = allowedDirections();
  ASSERT_FALSE(allowed.empty()) << "no layer table under '## Layers' in " << kNotes;
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(kSource)) {
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  }
  // Every folder directly under src/ needs a row, even one that includes nothing from the others.
  for (const std::string& folder : folders) {
    EXPECT_TRUE(allowed.count(folder))
        << "src/" << folder << " has no row in the layer table of docs/engine.md";
  }
  for (const Include& inc : includesBetweenFolders(folders)) {
    // The first component of the path relative to src/, so a file nested deeper is judged by its
    // top folder: engine/core/log.h counts as "engine".
    const std::string from = fs::relative(inc.file, kSource).begin()->string();
    const auto row = allowed.find(from);
    if (row == allowed.end()) continue;  // reported above
    // A ".." path fails whatever the row says, because its first component does not tell which
    // folder it leads to.
    EXPECT_TRUE(inc.target != ".." && row->second.count(inc.target))
        << fs::relative(inc.file, STOMP_SOURCE_DIR).string() << ":" << inc.line << " includes \""
        << inc.text << "\", but " << from << " may include only what its row "
        << "in the layer table of docs/engine.md names";
  }
}

// Everything else reaches the world through current_world.h, world_handle.h and components.h.
TEST(Layers, OnlyTheEngineCoreIncludesTheWorldClass) {
  const fs::path root(STOMP_SOURCE_DIR);
  // Compared with a file's direct parent, so a subfolder of either directory is not exempt.
  const std::vector<fs::path> allowed{root / "src" / "engine" / "core",
                                      root / "tests" / "engine" / "core"};
  // The escaped dot straight after "world" keeps world_handle.h from matching.
  static const std::regex worldHeader(R"re(^\s*#\s*include\s*"engine/core/world\.h")re");
  // All three folders must exist: the directory iterator throws on a missing one.
  for (const char* top : {"src", "tests", "bench"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
        continue;
      }
      if (std::find(allowed.begin(), allowed.end(), path.parent_path()) != allowed.end()) continue;
      std::ifstream in(path);
      std::string text;
      for (int number = 1; std::getline(in, text); ++number) {
        // EXPECT rather than ASSERT, so one run lists each offending line.
        EXPECT_FALSE(std::regex_search(text, worldHeader))
            << fs::relative(path, root).string() << ":" << number
            << " includes world.h; see the headers listed in docs/engine.md";
      }
    }
  }
}

}  // namespace

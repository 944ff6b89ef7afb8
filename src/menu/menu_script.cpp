#include "menu/menu_script.h"

#include "level/level_table.h"

std::vector<MenuScript::Leveldata>& MenuScript::MissionsInLevel() {
  static std::vector<Leveldata> table = [] {
    std::vector<Leveldata> levels;
    for (const level::MissionLines& lines : level::missionLines()) {
      levels.push_back({nullptr, {lines.begin(), lines.end()}});
    }
    return levels;
  }();
  return table;
}

void MenuScript::describe(eng::ClassInfo<MenuScript>& c) {
  c.name("MenuScript")
      .staticField("ComingForLevels", &ComingForLevels)
      .staticField("MainGameScene", &MainGameScene)
      .staticField("TotalTasksInlevels", &TotalTasksInlevels)
      .staticField("TaskTextt", &TaskTextt)
      .instance("myScript", &myScript);
}

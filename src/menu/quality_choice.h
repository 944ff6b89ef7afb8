#pragma once
// The graphics choice of the settings page: automatic, high or low. Automatic starts from the
// menu's pick by graphics memory and steps down when a scene's first frames come too slowly;
// high keeps the sun's shadows whatever the cost, low leaves them out. The choice is stored, so
// it holds for every later run.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class Prefs;
class World;
namespace ui {
class Text;
}
}  // namespace eng

enum class QualityMode { Automatic = -1, Low = 0, High = 1 };

// The menu's own pick: shadows where the graphics memory is above this.
inline constexpr int kHighQualityAboveMegabytes = 260;

// The stored choice; anything but 0 and 1 (or nothing) is automatic.
QualityMode storedQualityMode(eng::Prefs& store);
// Puts the stored choice into effect on the world's render system.
void applyQualityChoice(eng::World& world);

class QualityChoice : public eng::Behaviour {
 public:
  static inline const std::string Key = "GraphicsQuality";

  eng::Ref<eng::ui::Text> Label;

  static void describe(eng::ClassInfo<QualityChoice>& c);

  void onShown() override;
  // Automatic, then high, then low, then automatic again.
  void BtnClick();

 private:
  void showChoice();
};

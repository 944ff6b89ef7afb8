#pragma once
// The loading screen's behaviour: loads the scene named in the hand-off as soon as the engine
// reports it fully available.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/static_field.h"

class Loading_Kem : public eng::Behaviour {
 public:
  // The scene the loading scene must load; every departure overwrites it.
  static inline eng::Static<std::string> levelName{"Menu"};

  static void describe(eng::ClassInfo<Loading_Kem>& c);

  void onFrame() override;
  void LoadLevel();
};

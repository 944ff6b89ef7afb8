#pragma once
// Keeps its own object alive across every later scene load.

#include "engine/core/behaviour.h"

class DontDestroyOnLoad : public eng::Behaviour {
 public:
  static void describe(eng::ClassInfo<DontDestroyOnLoad>& c) { c.name("DontDestroyOnLoad"); }
  void onCreate() override;
};

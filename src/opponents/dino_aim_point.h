#pragma once
// The point the player dinosaur's own shots fly toward (its Dino_Obj's TargetPoint). While the
// dinosaur fires, it moves onto the nearest opponent ahead, within `Reach` and within
// `ConeDegrees` of the dinosaur's heading (or of where the player aims), preferring one the mouth
// can see, and leads a moving one by the fireball's flight. With nothing to aim at it rests ahead
// on the street, so the volley lands in front of the dinosaur. The candidates are the children of
// `Targets`, the holder of the level's opponents.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class BulletType;

class DinoAimPoint : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Targets;
  eng::Ref<eng::Transform> Mouth;  // where the sight test starts
  eng::Ref<BulletType> Bullets;    // aims only while its fire control is held
  // Where the player aims (the aiming rig on the dinosaur): its forward takes the place of the
  // dinosaur's heading, so turning the aim by a drag or the camera stick turns the volley.
  eng::Ref<eng::Transform> Aim;
  float Reach = 130;
  float ConeDegrees = 28;
  float RestDistance = 45;  // ahead of the dinosaur when nothing is in sight

  static void describe(eng::ClassInfo<DinoAimPoint>& c);

  void onFrame() override;

  // Moves the point now: onto the best target in sight, or to its rest.
  void aim();

 private:
  struct Candidate {
    eng::vec3 point{0};
    const eng::GameObject* object = nullptr;
    float score = 0;
  };
  bool candidate(const eng::GameObject& object, eng::vec3 from, eng::vec3 heading,
                 Candidate& found) const;
  bool inSight(const Candidate& target, eng::vec3 from) const;
};

#pragma once
// The opponents' low-poly meshes, built on first use and shared by every instance so the
// renderer draws each kind in one instanced batch. Everything faces +Z (the way agents and
// "look at" turn it) and stands on y = 0 unless said otherwise. Part meshes have their pivot at
// the joint the clips turn.

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace content::opponent_meshes {

// Soldier: parts around its joints (hips at 0.95, shoulders at 1.35 above the feet).
const eng::MeshRef& soldierTorso();  // pivot at the hips; helmet and pack included
const eng::MeshRef& soldierLeg();    // pivot at the hip, hangs down
const eng::MeshRef& soldierArms();   // pivot at the shoulders, rifle held forward

// Tank, about 7 long: hull on its tracks, turret (pivot on the hull roof), barrel (pivot at the
// turret's mantlet, along +Z).
const eng::MeshRef& tankHull();
const eng::MeshRef& tankTurret();
const eng::MeshRef& tankBarrel();
inline constexpr float kTankBarrelLength = 4.2f;

// Jeep: body without wheels, one wheel (axle along X, centred), the gun on its pivot.
const eng::MeshRef& jeepBody();
const eng::MeshRef& jeepWheel();
const eng::MeshRef& jeepGun();

// Gun tower: the column with its platform, and the turning gun head around its centre.
const eng::MeshRef& towerColumn();
const eng::MeshRef& towerHead();
inline constexpr float kTowerHeight = 11.0f;  // the head's centre above the ground

// Targets that do not shoot.
const eng::MeshRef& wallStatue();      // a brick monument wall with its relief
const eng::MeshRef& goldenStatue();    // a gilded figure on a pedestal
const eng::MeshRef& grandStatue();     // the green statue with torch and crown
const eng::MeshRef& rubble();          // what a statue leaves
const eng::MeshRef& helicopterBody();  // fuselage, tail, skids; centred on its cabin
const eng::MeshRef& helicopterRotor();
const eng::MeshRef& chinGun();

// Projectiles: the dinosaur's fireball and the opponents' shell, each with its trail.
const eng::MeshRef& fireball();
const eng::MeshRef& shell();

// A white texture for the health bars' plain quads.
const eng::TextureRef& barTexture();

}  // namespace content::opponent_meshes

#pragma once
// The props' low-poly meshes. Each is built on first use and shared by every instance. Sizes
// are in engine units with the prop standing on y = 0; long props run along their local X.

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace eng {
class MeshBuilder;
}

namespace content::meshes {

// Placement of a part inside a mesh: translate, then turn (degrees about Y, then X, then Z).
glm::mat4 partAt(glm::vec3 position, glm::vec3 degrees = glm::vec3(0));

// Street furniture.
const eng::MeshRef& streetLight();
const eng::MeshRef& electricBoxIntact();
const eng::MeshRef& electricBoxWrecked();
const eng::MeshRef& woodFence();
const eng::MeshRef& ironFence();
const eng::MeshRef& roadBarrier();
const eng::MeshRef& chairWood();
const eng::MeshRef& bench();
const eng::MeshRef& garbageCan();
const eng::MeshRef& garbageBag();
const eng::MeshRef& paperBox();
const eng::MeshRef& busStation();
const eng::MeshRef& fanStand();
const eng::MeshRef& fanRotor();
const eng::MeshRef& hydrant();
const eng::MeshRef& blastMarker();
const eng::MeshRef& breathOrb();
const eng::MeshRef& rdxBox();
const eng::MeshRef& pickupBox();
const eng::MeshRef& debrisChunk();
const eng::MeshRef& brickWall();

// Buildings and big props.
const eng::MeshRef& homeContainer();
const eng::MeshRef& dumpsterIntact();
const eng::MeshRef& dumpsterWrecked();
const eng::MeshRef& house();
const eng::MeshRef& schoolBus();
const eng::MeshRef& playSlide();
const eng::MeshRef& scorchedWreck(glm::vec3 size);

// Vehicles: paint picks one of the palette's car colours.
const eng::MeshRef& car(int paint);
const eng::MeshRef& taxi();
const eng::MeshRef& van();
const eng::MeshRef& boat();
const eng::MeshRef& oilTanker();

// Trees, drawn life size and shrunk by kTreeScale, so that they reach about the dinosaur's
// shoulder: the player is the giant of the street.
inline constexpr float kTreeScale = 0.7f;
const eng::MeshRef& palmTree();
const eng::MeshRef& bigTree();
const eng::MeshRef& tallTree();
const eng::MeshRef& fatTree();

// A person: legs, body, head; `shirt` picks a colour.
const eng::MeshRef& person(int shirt);

}  // namespace content::meshes

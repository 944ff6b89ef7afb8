#pragma once
// The city bus and the delivery truck, long along their local X like the other vehicle meshes,
// built once and shared.

#include "engine/render/mesh.h"

namespace content::traffic_meshes {

const eng::MeshRef& cityBus();
// paint picks the cargo box's colour.
const eng::MeshRef& truck(int paint);

}  // namespace content::traffic_meshes

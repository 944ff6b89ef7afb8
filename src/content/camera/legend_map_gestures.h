#pragma once
// The legend map's gestures: dragging pans it over the city, two fingers or the mouse wheel zoom
// it, and a "+" and a "-" button on its frame step the zoom.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// `legendMap` is the page; `mapCamera` carries the map camera and, as its first child, the one
// that draws the markers over it.
void addLegendMapGestures(eng::World& world, eng::GameObject& legendMap,
                          eng::GameObject& mapCamera);

}  // namespace content

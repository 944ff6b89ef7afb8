#pragma once
// Anything whose opacity a fade tween may drive: UI images and texts, sprites. A component
// implements it next to its Component base,
//
//   class Image : public eng::Component, public eng::Fadeable { ... };
//
// and fades then reach it on its own object and on the objects below. It lives in core so that
// the modules that draw (ui, scene) and the tweens that fade need not know each other.

namespace eng {

class Fadeable {
 public:
  virtual ~Fadeable() = default;
  // 0 transparent .. 1 opaque; the colour itself stays.
  virtual float alpha() const = 0;
  virtual void setAlpha(float alpha) = 0;
};

}  // namespace eng

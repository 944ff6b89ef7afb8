#pragma once
// The tween package for game code: move, scale and fade an object to or from a value, or feed
// a method a value each frame, from an option table (options.h).
//
//   eng::tween::moveFrom(panel, Options().set("y", y + 500).set("time", 0.5f).set("delay", 0.1f));
//   co_await eng::waitFor(eng::tween::fadeTo(marker, Options().set("alpha", 0)).completion());
//
// Options read by every tween (names without regard to case):
//   "time"        number, seconds from start to end (default 1; 0 jumps to the end)
//   "delay"       number, seconds before it starts (default 0)
//   "easetype"    ease name or index, see ease.h (default easeOutExpo)
//   "looptype"    "none", "loop", "pingPong" or 0, 1, 2 (default none; looping tweens never end
//                 on their own)
//   "oncomplete"  text, method called by message when the tween ends, on "oncompletetarget"
//                 (object) if given, else on the tweened object
//   "onupdate"    text, method called by message each frame (value tweens pass their value),
//                 on "onupdatetarget" (object) if given, else on the tweened object
// Per tween:
//   moveTo/moveFrom    "position" (3D vector) and/or "x", "y", "z" (numbers); "islocal" (flag,
//                      default false: world position)
//   scaleTo/scaleFrom  "scale" (3D vector) and/or "x", "y", "z": the local scale
//   fadeTo/fadeFrom    "alpha" (number; "amount" also works): every Fadeable on the object and
//                      below, inactive ones included
//   valueTo            "from", "to" (numbers, 2D or 3D vectors, both of one kind), "onupdate"
//
// A "to" tween starts from where the object is when its delay ends. A "from" tween heads back
// to where the object is when it is made, and puts the object at the "from" value at once, so
// it waits out its delay there. Axes not named are left alone.
//
// An option of the wrong type (or a required one missing) logs an error naming the option and
// starts nothing; the returned Tween is then not started and already complete.

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/tween/options.h"
#include "engine/tween/tween.h"

namespace eng {
class World;
}

namespace eng::tween {

Tween moveTo(GameObject& object, const Options& options);
Tween moveFrom(GameObject& object, const Options& options);
Tween scaleTo(GameObject& object, const Options& options);
Tween scaleFrom(GameObject& object, const Options& options);
Tween fadeTo(GameObject& object, const Options& options);
Tween fadeFrom(GameObject& object, const Options& options);
Tween valueTo(GameObject& object, const Options& options);

// Ends every tween of the object where it stands, without "oncomplete" calls.
void stop(GameObject& object);
// Tweens of the object still running (waiting out a delay counts).
std::size_t count(const GameObject& object);

// Adds the tween and path tween systems to a world (once; later calls do nothing).
void install(World& world);

}  // namespace eng::tween

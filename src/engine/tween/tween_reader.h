#pragma once
// Turns an option table into a tween description, checking every option's type. A wrong type,
// an unknown ease or loop name or a missing target value logs one error naming the tween and
// the option, and gives nothing: no tween starts.

#include <optional>
#include <string_view>

#include "engine/tween/options.h"
#include "engine/tween/tween_state.h"

namespace eng::tween {

// `what` names the call in the log ("moveTo", "scaleFrom", ...).
std::optional<TweenState> readTween(TweenKind kind, bool reverse, const Options& options,
                                    std::string_view what);

}  // namespace eng::tween

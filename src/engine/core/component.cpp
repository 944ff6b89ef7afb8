/*
 * Tracks whether a component is live and reports changes to it. setEnabled stores the flag, then
 * refreshLive compares the combined state with the last one reported, so onLive runs only on a
 * real change.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/game_object.h"

namespace eng {

std::string demangle(const char* mangled) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && readable ? readable.get() : mangled;
  // Behaviour names are shown without their namespace.
  const auto colon = name.rfind("::");
  // "eng::Door" becomes "Door"; a template name stays whole, as its last "::" may lie inside the
  // arguments.
  if (colon != std::string::npos && name.find('<') == std::string::npos) name.erase(0, colon + 2);
  return name;
}

// Only the enabled flag is carried over; the copy starts without owner or type, and not live.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshLive();
}

void Component::refreshLive() {
  const bool live = isActiveAndEnabled() && !destroying_;
  if (live == live_) return;
  // Stored before the hook runs, so a nested refreshLive compares against the new state.
  live_ = live;
  onLive(live);
}

std::string Component::typeName() const {
  return type_ ? type_->name : "Component";
}

namespace detail {
std::uint32_t nextLookupNumber() {
  static std::uint32_t count = 0;
  return count++;
}
}  // namespace detail

}  // namespace eng

/*
 * Turns requests to hold or tap controls into a queue of commands. Two maps keep the last state
 * queued for each control, under a prefixed slot name, and a request is compared with that state
 * before anything is queued. Clicks have no state, so each one is queued. Emptying the queue
 * leaves the maps alone, so later requests are still measured against what was already handed out.
 */
#include "autoplay/hands.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

// Finer changes than this are not worth a command: a thumb is not that steady either.
constexpr float kStickStep = 0.02f;

std::string heldKey(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

}  // namespace

void Hands::hold(Command::Kind kind, std::string_view name, float value) {
  // The comparison is with the last value queued, not the last one asked for, so small drifts add
  // up: from 0.50, a request for 0.51 is dropped, but 0.53 goes out.
  value = std::clamp(value, -1.0f, 1.0f);
  const std::string slot = heldKey(kind == Command::Kind::Stick ? "stick:" : "axis:", name);
  const auto found = sticks_.find(slot);
  const float now = found == sticks_.end() ? 0.0f : found->second;
  // An exact zero goes through however small the change; otherwise a stick held at 0.01 could
  // never be centred.
  const bool release = value == 0 && now != 0;
  if (!release && std::abs(value - now) < kStickStep) return;
  sticks_[slot] = value;
  pending_.push_back({kind, std::string(name), value, false});
}

void Hands::stick(std::string_view axis, float value) {
  hold(Command::Kind::Stick, axis, value);
}

void Hands::axis(std::string_view axis, float value) {
  hold(Command::Kind::Axis, axis, value);
}

void Hands::button(std::string_view name, bool down) {
  const std::string slot = heldKey("button:", name);
  // A name never pressed reads as up, so releasing it queues nothing.
  if (held(slot) == down) return;
  held_[slot] = down;
  pending_.push_back({Command::Kind::Button, std::string(name), 0, down});
}

void Hands::key(std::string_view name, bool down) {
  const std::string slot = heldKey("key:", name);
  if (held(slot) == down) return;
  held_[slot] = down;
  pending_.push_back({Command::Kind::Key, std::string(name), 0, down});
}

void Hands::click(std::string_view buttonObject) {
  pending_.push_back({Command::Kind::Click, std::string(buttonObject), 0, false});
}

void Hands::letGo() {
  for (auto& [slot, value] : sticks_) {
    const bool isStick = slot.rfind("stick:", 0) == 0;
    if (value != 0) {
      // The cut is the length of the prefix: 6 for "stick:", 5 for "axis:".
      pending_.push_back({isStick ? Command::Kind::Stick : Command::Kind::Axis,
                          slot.substr(isStick ? 6 : 5), 0, false});
    }
    value = 0;
  }
  for (auto& [slot, down] : held_) {
    if (!down) continue;
    const bool isKey = slot.rfind("key:", 0) == 0;
    const std::string name = slot.substr(isKey ? 4 : 7);
    pending_.push_back({isKey ? Command::Kind::Key : Command::Kind::Button, name, 0, false});
    down = false;
  }
}

float Hands::stickAt(std::string_view axis) const {
  const auto found = sticks_.find(heldKey("stick:", axis));
  return found == sticks_.end() ? 0.0f : found->second;
}

bool Hands::held(const std::string& slot) const {
  const auto found = held_.find(slot);
  return found != held_.end() && found->second;
}

bool Hands::holdingButton(std::string_view name) const {
  return held(heldKey("button:", name));
}

std::vector<Command> Hands::take() {
  std::vector<Command> taken;
  taken.swap(pending_);
  return taken;
}

}  // namespace autoplay

/*
 * Turns one frame's pointer contacts into button presses and world pointer events. route() first
 * drops presses whose contact is gone, then passes each unclaimed new contact to begin() and each
 * finished one to end(). presses_ keeps the choice between UI and world from the press to the
 * release, so a drag that crosses onto or off an element does not change its owner. Hit tests read
 * the given layout list, which has to be in draw order.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace eng::ui {
namespace {

// Looks at this object's own components only, unlike buttonFor(), which climbs. An enabled button
// counts even when it is not interactable, so it still keeps the press from what lies under it.
bool catchesPresses(const GameObject& object) {
  for (const Image* image : object.getComponents<Image>()) {
    if (image->enabled() && image->raycastTarget()) return true;
  }
  for (const Text* text : object.getComponents<Text>()) {
    if (text->enabled() && text->raycastTarget()) return true;
  }
  for (const Button* button : object.getComponents<Button>()) {
    if (button->enabled()) return true;
  }
  return false;
}

// The nearest enabled button on the object or above it.
Button* buttonFor(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (Button* button : t->gameObject().getComponents<Button>()) {
      if (button->enabled()) return button;
    }
  }
  return nullptr;
}

Button* buttonUnder(const std::vector<LaidOut>& elements, vec2 canvasPoint) {
  Element* hit = PointerRouter::hitTest(elements, canvasPoint);
  return hit ? buttonFor(hit->gameObject()) : nullptr;
}

WorldPointer worldPointer(const PointerContact& contact, const Input& input,
                          WorldPointerPhase phase) {
  return {contact.id,       phase,
          contact.position, input.toCanvas(contact.position),
          contact.delta,    contact.phase == TouchPhase::Canceled};
}

}  // namespace

Element* PointerRouter::hitTest(const std::vector<LaidOut>& elements, vec2 canvasPoint) {
  // Draw order puts the topmost element last, hence the backward walk. An element that catches
  // nothing lets the press fall through to the next one down.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->blocksRaycasts || !it->rect.contains(canvasPoint)) continue;
    if (catchesPresses(it->element->gameObject())) return it->element;
  }
  return nullptr;
}

bool PointerRouter::ownedByUi(int pointerId) const {
  const auto it = presses_.find(pointerId);
  return it != presses_.end() && it->second.ui;
}

void PointerRouter::route(const Input& input, const std::vector<LaidOut>& elements,
                          const WorldPointerHandler& world) {
  // Presses whose contact vanished (a lost focus, a cleared list) end without a click.
  std::erase_if(presses_, [&](const auto& entry) {
    if (input.contact(entry.first)) return false;
    if (Button* button = entry.second.button.get()) button->release(false);
    return true;
  });
  for (const PointerContact& contact : input.contacts()) {
    if (contact.began()) {
      if (!input.claimed(contact.id)) begin(contact, input, elements, world);
      continue;
    }
    const auto it = presses_.find(contact.id);
    // A contact that was claimed when it began got no entry, so its drags and release are skipped
    // too.
    if (it == presses_.end()) continue;
    // Copied because the entry is erased before end() runs; by then ownedByUi() is already false
    // for this pointer.
    const Press press = it->second;
    if (contact.ended()) {
      presses_.erase(it);
      end(contact, press, input, elements, world);
    } else if (!press.ui && world) {
      world(worldPointer(contact, input, WorldPointerPhase::Drag));
    }
  }
}

void PointerRouter::begin(const PointerContact& contact, const Input& input,
                          const std::vector<LaidOut>& elements, const WorldPointerHandler& world) {
  Press press;
  if (Element* hit = hitTest(elements, input.toCanvas(contact.position))) {
    press.ui = true;
    Button* button = buttonFor(hit->gameObject());
    if (button && button->isInteractable()) {
      press.button = button;
      // Stored before press(), so the UI already owns the pointer while press() runs.
      presses_[contact.id] = press;
      button->press();
      return;
    }
  } else if (world) {
    world(worldPointer(contact, input, WorldPointerPhase::Down));
  }
  // Also reached by a press on an element without an interactable button: ui is set and button
  // stays null, so neither a button nor the world hears of its drags or release.
  presses_[contact.id] = press;
}

void PointerRouter::end(const PointerContact& contact, const Press& press, const Input& input,
                        const std::vector<LaidOut>& elements, const WorldPointerHandler& world) {
  if (!press.ui) {
    if (world) world(worldPointer(contact, input, WorldPointerPhase::Up));
    return;
  }
  Button* button = press.button.get();
  if (!button) return;
  // The release has to resolve to the same button, not the same element: pressing a button's label
  // and releasing over its image still clicks. A canceled contact releases without a click.
  const bool over = buttonUnder(elements, input.toCanvas(contact.position)) == button;
  button->release(over && contact.phase == TouchPhase::Ended);
}

}  // namespace eng::ui

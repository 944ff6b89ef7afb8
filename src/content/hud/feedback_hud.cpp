/*
 * Builds three sets of objects and fills in the fields of the behaviour that drives each: dust
 * effects for HitFeedback, red screen edges and a danger arrow for HurtFeedback, a round button
 * for RoarControl. The behaviours decide when things show; here they are only made and linked. The
 * dinosaur's DinoSoundController is looked up during the build, so it has to be on the dinosaur
 * before buildFeedbackHud runs. The textures are made once and shared by later builds.
 */
#include "content/hud/feedback_hud.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/city/prop_kit.h"
#include "content/hud/hud_kit.h"
#include "content/hud/hud_layout.h"
#include "content/level_ui/icon_painter.h"
#include "content/sounds/city_sounds.h"
#include "dino/dino_sound_controller.h"
#include "dino/hit_feedback.h"
#include "dino/hurt_feedback.h"
#include "dino/roar_control.h"
#include "engine/audio/audio_source.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

using eng::vec2;
using eng::vec4;

namespace {

constexpr int kDustBursts = 6;

eng::GameObject& place(eng::World& world, eng::GameObject& parent, std::string name, vec2 anchor,
                       vec2 position, vec2 size) {
  return hud::anchoredAt(world, &parent, std::move(name), anchor, position, size);
}

// Clear in the middle, deepening to red at the edges.
eng::TextureRef vignetteTexture() {
  // The static is set up on the first call; later calls share the same texture.
  static const eng::TextureRef texture = [] {
    constexpr int kW = 160, kH = 100;
    return std::make_shared<eng::Texture>(kW, kH, [] {
      eng::Texture::Pixels rgba(static_cast<std::size_t>(kW * kH * 4));
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          // The pixel's centre mapped to -1..1 on both axes, so the middle of a side lies about 1
          // from the centre and a corner about 1.41.
          const vec2 p{(x + 0.5f) / kW * 2 - 1, (y + 0.5f) / kH * 2 - 1};
          // Clear up to 0.5 from the centre and full from 1.25 on: the middle of a side gets about
          // 0.67, and the corners clamp to 1.
          const float edge = std::clamp((glm::length(p) - 0.5f) / 0.75f, 0.0f, 1.0f);
          const std::size_t i = static_cast<std::size_t>(y * kW + x) * 4;
          rgba[i] = 215;
          rgba[i + 1] = 18;
          rgba[i + 2] = 12;
          // The power holds the fade back a little: 0.67 gives an alpha near 144, and the corners
          // reach 235.
          rgba[i + 3] = static_cast<std::uint8_t>(235 * std::pow(edge, 1.2f));
        }
      }
      return rgba;
    });
  }();
  return texture;
}

// Red arrows for the eight directions, counter-clockwise from pointing right.
std::vector<eng::TextureRef> dangerArrows() {
  static const std::vector<eng::TextureRef> arrows = [] {
    std::vector<eng::TextureRef> made;
    for (int i = 0; i < 8; ++i) {
      // Steps of 45 degrees: i = 2 is a quarter turn, which gives (0, -1) below, up on screen.
      const float turn = static_cast<float>(i) * 3.14159265f / 4;
      // Painter space has y down: pointing up on screen is -y there.
      const vec2 dir{std::cos(turn), -std::sin(turn)};
      // Perpendicular to dir and just as long, so the arrow keeps its shape at every turn.
      const vec2 side{-dir.y, dir.x};
      const vec2 c{0.5f, 0.5f};
      // Captured by value, because the painting runs after this loop's locals are gone.
      made.push_back(icons::paintWhenDrawn(96, [=](icons::IconPainter& painter) {
        // The tip, a barb, the notch in the tail and the other barb, all within 0.46 of the centre
        // so that no turn takes them off the icon.
        painter.polygon({c + dir * 0.42f, c - dir * 0.28f + side * 0.36f, c - dir * 0.14f,
                         c - dir * 0.28f - side * 0.36f},
                        {0.95f, 0.12f, 0.08f, 1});
        // Has to follow the polygon, since the rim grows from what is already painted.
        painter.outline(0.05f, {0.2f, 0, 0, 0.9f});
      }));
    }
    return made;
  }();
  return arrows;
}

// Dust swells and fades to nothing as it ages.
eng::ParticleLook dustLook() {
  eng::ParticleLook look;
  look.count = 26;
  look.lifetime = 1.1f;
  look.speed = 6.5f;
  look.speedJitter = 0.6f;
  look.spread = 75;
  look.gravity = 7;
  look.startSize = 0.9f;
  look.endSize = 2.2f;
  look.startColor = {0.62f, 0.56f, 0.48f, 0.9f};
  look.endColor = {0.5f, 0.48f, 0.45f, 0};
  return look;
}

// Chips shrink instead, stay opaque to the end and are pulled down harder than the dust.
eng::ParticleLook chipsLook() {
  eng::ParticleLook look;
  look.count = 14;
  look.lifetime = 0.9f;
  look.speed = 9;
  look.spread = 60;
  look.gravity = 18;
  look.startSize = 0.35f;
  look.endSize = 0.25f;
  look.startColor = {0.35f, 0.3f, 0.26f, 1};
  look.endColor = {0.3f, 0.27f, 0.24f, 1};
  return look;
}

void hitFeedback(eng::World& world, eng::GameObject& dinosaur) {
  eng::GameObject& holder = eng::createObject(world, "HitFeedback");
  auto& feedback = holder.addComponent<HitFeedback>();
  for (int i = 0; i < kDustBursts; ++i) {
    eng::GameObject& dust =
        addEffect(world, holder, "Dust" + std::to_string(i), dustLook(), false, {0, 0, 0});
    // The chips belong to their dust object and have their own active flag on, so only the dust
    // goes into the list.
    addEffect(world, dust, "Chips", chipsLook(), false, {0, 0.5f, 0}).setActive(true);
    feedback.Dust.emplace_back(dust);
  }
  feedback.Bark = dinosaur.getComponent<DinoSoundController>();
}

void hurtFeedback(eng::World& world, eng::GameObject& canvas) {
  eng::GameObject& holder = place(world, canvas, "HurtFeedback", {0, 0}, {0, 0}, {0, 0});
  auto& hurt = holder.addComponent<HurtFeedback>();

  eng::GameObject& edges = eng::createObject(world, "HurtVignette", &canvas.transform());
  eng::ui::element(edges).placeInFractions({0, 0}, {1, 1});
  edges.setActive(false);                // shown while it flashes
  edges.transform().setSiblingIndex(0);  // under every other part of the HUD
  auto& vignette = edges.addComponent<eng::ui::Image>();
  vignette.setSprite(vignetteTexture());
  // The image spans the whole canvas, so it must let presses through.
  vignette.setRaycastTarget(false);
  hurt.Vignette = vignette;

  eng::GameObject& marker = eng::createObject(world, "HurtHint", &canvas.transform());
  marker.setActive(false);
  eng::ui::Element& element = eng::ui::element(marker);
  // With a centred pivot, the position given to the marker is where the arrow's middle lands.
  element.setPivot({0.5f, 0.5f});
  element.setSize({84, 84});
  auto& hint = marker.addComponent<eng::ui::Image>();
  hint.setRaycastTarget(false);
  hurt.Hint = hint;
  // Entry i points i * 45 degrees counter-clockwise from right; picking an arrow by angle depends
  // on this order.
  hurt.Arrows = dangerArrows();
  hurt.Cry = sounds::makeSoundObject(world, &holder.transform(), "HurtCry", sounds::dinoHurt())
                 .getComponent<eng::AudioSource>();
}

// In the right thumb's arc between FIRE and JUMP, with the other actions.
void roarButton(eng::World& world, eng::GameObject& canvas, eng::GameObject& dinosaur) {
  eng::GameObject& button = hud::placeAt(world, &canvas, "RoarBtn", hud::kRoarButton);
  auto& look = button.addComponent<eng::ui::Image>();
  look.setColor({0.75f, 0.2f, 0.15f, 0.85f});
  look.setShape(eng::UiShape::Circle);
  auto& press = button.addComponent<eng::ui::Button>();
  auto& label = place(world, button, "RoarLabel", {0.5f, 0.5f}, {0, 0}, {96, 40})
                    .addComponent<eng::ui::Text>();
  label.setText("ROAR");
  label.setFontSize(22);
  label.setBold(true);
  label.setAlignment(eng::HAlign::Center, eng::VAlign::Middle);
  // The label lies over the button and would otherwise take the press meant for it.
  label.setRaycastTarget(false);
  auto& roar = button.addComponent<RoarControl>();
  roar._sound = dinosaur.getComponent<DinoSoundController>();
  press.setOnPress([control = eng::Ref<RoarControl>(roar)](eng::GameObject&) { control->Roar(); });
}

}  // namespace

// Each call adds a new set, so call it once per canvas. The hit feedback's holder stands outside
// the canvas; the other two build under it.
void buildFeedbackHud(eng::World& world, eng::GameObject& canvas, eng::GameObject& dinosaur) {
  hitFeedback(world, dinosaur);
  hurtFeedback(world, canvas);
  roarButton(world, canvas, dinosaur);
}

}  // namespace content

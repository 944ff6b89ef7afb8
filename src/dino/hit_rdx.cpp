/*
 * Turns a blasted box into either a pick-up or an explosion. BlastObject follows the first flag
 * that is set, in the order health, coins, energy, then `isAlive`. A pick-up hides the box and
 * shows its message for a while; an explosion throws the box, hides its mesh and, unless
 * `DisableCollider` is set, leaves an enlarged trigger through which onTriggerEnter throws
 * neighbouring boxes. Delayed calls end both the message and the trigger.
 */
#include "dino/hit_rdx.h"

#include "dino/prop_effects.h"
#include "engine/core/current_world.h"
#include "engine/core/required.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/settings/current_prefs.h"

namespace {

constexpr float kMessageSeconds = 3;
constexpr float kNormaliseDelay = 1.5f;
constexpr float kBlastBoxSeconds = 1;
constexpr float kRdxBoxGrowth = 5;
constexpr float kUpwardsModifier = 3;
constexpr int kCoinReward = 1000;
// Energies are only topped up above this many; below it a pick-up stores nothing.
constexpr int kEnergyFloor = 10;

// Throws `body` up and away from `centre` as an exploding box does.
void blowAway(eng::Rigidbody& body, float strength, eng::vec3 centre, float reach, float lift) {
  body.addExplosionForce(strength, centre, reach, kUpwardsModifier);
  body.addForce({0, lift, 0}, eng::ForceMode::Force);
}

}  // namespace

void Hit_Rdx::describe(eng::ClassInfo<Hit_Rdx>& c) {
  // The strings passed to invoke further down, such as "diablecoll" and "FullHealth", match call
  // names listed here, so renaming one means changing both places.
  c.name("Hit_Rdx")
      .call("BlastandKill", &Hit_Rdx::BlastandKill)
      .call("BlastObject", &Hit_Rdx::BlastObject)
      .call("NormaliseObject", &Hit_Rdx::NormaliseObject)
      .call("diablecoll", &Hit_Rdx::diablecoll)
      .call("FullHealth", &Hit_Rdx::FullHealth)
      .call("CashDisplay", &Hit_Rdx::CashDisplay)
      .call("Energy", &Hit_Rdx::Energy)
      .field("DestroyBlasterArrow", &Hit_Rdx::DestroyBlasterArrow)
      .field("blastParticle", &Hit_Rdx::blastParticle)
      .field("radius", &Hit_Rdx::radius)
      .field("power", &Hit_Rdx::power)
      .field("objectBlasted", &Hit_Rdx::objectBlasted)
      .field("isAlive", &Hit_Rdx::isAlive)
      .field("IsHelath_obj", &Hit_Rdx::IsHelath_obj)
      .field("IsCoins_obj", &Hit_Rdx::IsCoins_obj)
      .field("IsLivesEnergy_obj", &Hit_Rdx::IsLivesEnergy_obj)
      .field("ObjParticle", &Hit_Rdx::ObjParticle)
      .field("CashDisplayText", &Hit_Rdx::CashDisplayText)
      .field("RefillEnergy", &Hit_Rdx::RefillEnergy)
      .field("EnergyBar", &Hit_Rdx::EnergyBar)
      .field("TextBGImg", &Hit_Rdx::TextBGImg)
      .field("DisableCollider", &Hit_Rdx::DisableCollider);
}

void Hit_Rdx::BlastandKill() {
  BlastObject();
}

void Hit_Rdx::BlastObject() {
  if (eng::GameObject* arrow = DestroyBlasterArrow.get()) arrow->setActive(false);
  if (IsHelath_obj) {
    takePickup();
    showMessage(RefillEnergy, "FullHealth");
  } else if (IsCoins_obj) {
    eng::prefs().addInt("totalMoney", kCoinReward);
    takePickup();
    showMessage(CashDisplayText, "CashDisplay");
  } else if (IsLivesEnergy_obj) {
    eng::Prefs& prefs = eng::prefs();
    const int energies = prefs.getInt("NoOfEnergies");
    // A count of 10 stays 10, while 11 becomes 12; the box is used up and the message shown either
    // way.
    if (energies > kEnergyFloor) prefs.addInt("NoOfEnergies", 1);
    takePickup();
    showMessage(EnergyBar, "Energy");
  } else if (isAlive) {
    explode();
  }
}

void Hit_Rdx::takePickup() {
  if (eng::GameObject* sparkle = ObjParticle.get()) props::releaseEffect(*sparkle);
  gameObject().setActive(false);
}

void Hit_Rdx::showMessage(const eng::Ref<eng::ui::Text>& message, const char* hideCall) {
  eng::ui::Text* text = message.get();
  // Without a text, neither the background nor the hide timer is started; the pick-up itself has
  // already been taken.
  if (!text) return;
  if (eng::ui::Image* background = TextBGImg.get()) background->gameObject().setActive(true);
  text->gameObject().setActive(true);
  // The box is hidden by now; delayed calls still run for hidden objects.
  invoke(hideCall, kMessageSeconds);
}

void Hit_Rdx::hideMessage(const eng::Ref<eng::ui::Text>& message) {
  if (eng::ui::Image* background = TextBGImg.get()) background->gameObject().setActive(false);
  if (eng::ui::Text* text = message.get()) text->gameObject().setActive(false);
}

void Hit_Rdx::explode() {
  // Clearing this before anything else makes the explosion a one-time event: a second BlastObject
  // finds no branch to take.
  isAlive = false;
  objectBlasted = true;
  // An exploding box needs `blastParticle`, a rigidbody, a mesh renderer and a box collider,
  // whereas the arrow and the pick-up sparkle may be left empty.
  props::showEffect(*blastParticle);

  eng::Rigidbody& body = eng::requireComponent<eng::Rigidbody>(gameObject());
  body.setMass(5);
  // In this call `radius` is the strength of the explosion and `power` is its reach.
  blowAway(body, radius, transform().position(), power, 10);

  eng::MeshRenderer& renderer = eng::requireComponent<eng::MeshRenderer>(gameObject());
  renderer.setColor(objectBlastMaterial.color);
  renderer.setTexture(objectBlastMaterial.texture);
  // Only the mesh is hidden. Deactivating the whole object, as a pick-up does, would also take
  // away the collider that the trigger phase below relies on.
  renderer.setEnabled(false);

  eng::BoxCollider& box = eng::requireComponent<eng::BoxCollider>(gameObject());
  if (DisableCollider) {
    box.setEnabled(false);
    return;
  }
  box.setTrigger(true);
  // The growth is added to each axis, so a box of size 1 becomes 6 and reaches 2.5 further on each
  // side, before the object's own scale.
  box.setSize(box.size() + eng::vec3(kRdxBoxGrowth));
  invoke("diablecoll", kBlastBoxSeconds);
}

void Hit_Rdx::onTriggerEnter(const eng::TriggerEvent& event) {
  eng::GameObject& other = *event.other;
  if (other.compareTag("Enemy")) invoke("NormaliseObject", kNormaliseDelay);
  // Contacts with other boxes count only after this one has exploded. The neighbour is made solid
  // and thrown, but its own BlastObject is not called, so it does not explode from this.
  if (other.compareTag("rdxBox") && objectBlasted) {
    eng::Rigidbody& body = eng::requireComponent<eng::Rigidbody>(other);
    body.setUseGravity(true);
    eng::requireComponent<eng::BoxCollider>(other).setTrigger(false);
    body.setMass(1);
    // The neighbour gets a lift of 100 on mass 1, against 10 on mass 5 for the exploding box
    // itself: an upward acceleration of 100 instead of 2.
    blowAway(body, radius, transform().position(), power, 100);
    invoke("NormaliseObject", kNormaliseDelay);
  }
  if (other.compareTag("blastObject")) invoke("NormaliseObject", kNormaliseDelay);
}

void Hit_Rdx::NormaliseObject() {
  // Sets a fixed size of 1 on each axis, not the size from before the blast, so several pending
  // calls end in the same result.
  eng::requireComponent<eng::BoxCollider>(gameObject()).setSize(eng::vec3(1));
}

void Hit_Rdx::diablecoll() {
  eng::requireComponent<eng::BoxCollider>(gameObject()).setEnabled(false);
}

void Hit_Rdx::FullHealth() {
  hideMessage(RefillEnergy);
}

void Hit_Rdx::CashDisplay() {
  hideMessage(CashDisplayText);
}

void Hit_Rdx::Energy() {
  hideMessage(EnergyBar);
}

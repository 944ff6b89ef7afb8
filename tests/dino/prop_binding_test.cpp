// What the scene binds to the props beyond the contact table: explosive and pick-up boxes go off
// when the dinosaur walks into them or a hydrant's blast reaches them, and props that hold the
// dinosaur up show it with sparks and a clang.

#include <string>

#include "dino/bump_feedback.h"
#include "dino/hit_rdx.h"
#include "dino/hit_rdx_touch.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particle_effect.h"
#include "props_city_fixture.h"

namespace props::test {
namespace {

using eng::vec3;

class PropBinding : public CityScene {
 protected:
  // A bound box on its own body at `position`, explosive or a health pick-up.
  Hit_Rdx& box(const std::string& name, vec3 position, bool pickup) {
    eng::GameObject& crate = object(name, position, pickup ? "Untagged" : "rdxBox");
    crate.addComponent<eng::BoxCollider>();
    crate.addComponent<eng::Rigidbody>().setUseGravity(false);
    crate.addComponent<eng::MeshRenderer>();
    Hit_Rdx& rdx = crate.addComponent<Hit_Rdx>();
    rdx.IsHelath_obj = pickup;
    rdx.blastParticle = &hiddenChild(name + "Blast", crate);
    crate.addComponent<HitRdxTouch>();
    return rdx;
  }

  // Something walking into the box: a moving body with a collider, tagged `tag`.
  eng::GameObject& walker(const std::string& tag, vec3 from) {
    eng::GameObject& body = object("Walker" + tag, from, tag);
    body.addComponent<eng::BoxCollider>().setSize(vec3(2));
    auto& rigid = body.addComponent<eng::Rigidbody>();
    rigid.setUseGravity(false);
    rigid.setVelocity({4, 0, 0});
    return body;
  }

  static bool wentOff(const Hit_Rdx& rdx) {
    return rdx.blasted() || !rdx.gameObject().activeSelf();
  }
};

struct TouchCase {
  const char* who;
  bool pickup;
  bool goesOff;
};

TEST_F(PropBinding, TheDinosaursTouchSetsABoxOffAndNothingElseDoes) {
  const TouchCase cases[] = {{"Dinos", false, true},
                             {"Dinos", true, true},
                             {"Vehicle", false, false},
                             {"People", true, false}};
  float z = 0;
  for (const TouchCase& c : cases) {
    const std::string name = std::string(c.who) + (c.pickup ? "Pickup" : "Explosive");
    Hit_Rdx& rdx = box(name, {0, 5, z}, c.pickup);
    walker(c.who, {-3, 5, z});
    z += 20;
    runSeconds(1.0f);
    EXPECT_EQ(wentOff(rdx), c.goesOff) << name;
    if (c.goesOff && !c.pickup) {
      EXPECT_FALSE(rdx.isAlive) << name << " blew up";
    }
  }
}

TEST_F(PropBinding, AHydrantsBlastSetsOffAnExplosiveBoxButTakesNoPickup) {
  Hydrant hydrantNear = hydrant("Hydrant", {0, 0.5f, 0});
  Hit_Rdx& explosive = box("Explosive", {1.6f, 0.5f, 0}, false);
  Hit_Rdx& pickup = box("Pickup", {-1.6f, 0.5f, 0}, true);
  Hit_Rdx& apart = box("Apart", {8, 0.5f, 0}, false);
  runSeconds(0.05f);
  dinosaurTouches(*hydrantNear.object);
  runSeconds(0.2f);
  EXPECT_TRUE(explosive.blasted());
  EXPECT_TRUE(pickup.gameObject().activeSelf());
  EXPECT_FALSE(apart.blasted());
}

class Bumps : public PropBinding {
 protected:
  void SetUp() override {
    PropBinding::SetUp();
    eng::GameObject& tanker = boxProp("OilTanker", {0, 1, 0}, "OilTanker", {4, 2, 2});
    feedback = &tanker.addComponent<BumpFeedback>();
    sparks = &hiddenChild("Sparks", tanker);
    sparks->addComponent<eng::ParticleEffect>();
    feedback->Sparks = sparks;
    feedback->Clang = &tanker.addComponent<eng::AudioSource>();
    runSeconds(1.0f / 60);
  }

  // The dinosaur's body runs into the prop from the -X side and stops against it.
  void bump() {
    eng::GameObject& body = walker("Dinos", {-4, 1, 0});
    runSeconds(0.5f);
    eng::destroy(*world, body);
    runSeconds(1.0f / 60);
  }

  BumpFeedback* feedback = nullptr;
  eng::GameObject* sparks = nullptr;
};

TEST_F(Bumps, ARunIntoAPropThatHoldsShowsSparksWhereTheyMeet) {
  bump();
  EXPECT_EQ(feedback->bumps(), 1);
  EXPECT_TRUE(sparks->activeSelf());
  EXPECT_LT(sparks->transform().position().x, -1.5f);  // on the near face, not the middle
  runSeconds(0.5f);
  bump();
  EXPECT_EQ(feedback->bumps(), 2);
}

TEST_F(Bumps, APropKnockedLooseSaysNothing) {
  feedback->gameObject().addComponent<eng::Rigidbody>().setUseGravity(false);
  bump();
  EXPECT_EQ(feedback->bumps(), 0);
  EXPECT_FALSE(sparks->activeSelf());
}

}  // namespace
}  // namespace props::test

// Explosive boxes and pick-ups: what setting one off does, once, and the chain reaction of its
// blast box on neighbouring boxes.

#include <ostream>
#include <string>
#include <vector>

#include "dino/hit_rdx.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "props_fixture.h"

namespace props::test {
namespace {

using eng::vec3;

// These tests set off Hit_Rdx boxes and check what changes at once and what follows after some
// frames. Most of them get a ready box from box(), set flags or references on it, call BlastObject
// or BlastandKill, and step the world to let timers and physics act. Two parameterised suites
// cover the pick-up kinds and the overlap reactions, while the single tests cover explosions,
// absent parts and the chain reaction. Stored integers live in the in-memory prefs that the
// fixture replaces for each test, so a value must be stored before the box is set off.
class HitRdxTest : public PropScene {
 protected:
  // A box resting in the air with the parts that Hit_Rdx uses; its first frame has run.
  Hit_Rdx& box(vec3 position = {0, 5, 0}) {
    eng::GameObject& crate = object("RdxBox", position, "rdxBox");
    crate.addComponent<eng::BoxCollider>();
    // Without gravity the box keeps its height of 5 while frames run, so later position and
    // velocity checks see only what the blast did.
    crate.addComponent<eng::Rigidbody>().setUseGravity(false);
    crate.addComponent<eng::MeshRenderer>();
    Hit_Rdx& rdx = crate.addComponent<Hit_Rdx>();
    rdx.DestroyBlasterArrow = &hiddenChild("Arrow", crate);
    // hiddenChild() leaves it inactive, so it is switched on here; otherwise a later check that
    // the blast hid the arrow would prove nothing.
    rdx.DestroyBlasterArrow->setActive(true);
    rdx.blastParticle = &hiddenChild("Blast", crate);
    rdx.ObjParticle = &hiddenChild("Sparkle", crate, {0, 1, 0});
    // Rounds to exactly one frame: 1/60 * 60 + 0.5 = 1.5, cut to 1. An explosive box set off
    // before this frame would stay intact.
    runSeconds(1.0f / 60);
    return rdx;
  }

  // The shared message background and one message per pick-up kind, all hidden.
  void messages(Hit_Rdx& rdx) {
    // The canvas is an object of its own, not a child of the box, so hiding the box does not hide
    // the messages with it.
    eng::GameObject& canvas = object("Canvas");
    rdx.TextBGImg = &hiddenChild("TextBG", canvas).addComponent<eng::ui::Image>();
    rdx.RefillEnergy = &hiddenChild("RefillEnergy", canvas).addComponent<eng::ui::Text>();
    rdx.CashDisplayText = &hiddenChild("Cash", canvas).addComponent<eng::ui::Text>();
    rdx.EnergyBar = &hiddenChild("EnergyBar", canvas).addComponent<eng::ui::Text>();
  }

  // Reads the object's own flag only; a hidden parent does not count.
  static bool shown(const eng::Component* part) { return part->gameObject().activeSelf(); }
};

// One pick-up kind: the flag that makes it, the message it shows and what it stores.
struct PickupCase {
  // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  std::string name;
  // Pointers to members let one test body set and check a different field for each kind.
  bool Hit_Rdx::*flag;
  eng::Ref<eng::ui::Text> Hit_Rdx::*message;
  std::string key;  // stored integer it may change; empty for none
  // Both numbers are ignored when the key is empty.
  int before;
  int after;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const PickupCase& c, std::ostream* os) {
  *os << c.name;
}

// HitRdxTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PickupTest : public HitRdxTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(PickupTest, TakingItHidesTheBoxShowsItsMessageForThreeSecondsAndStores) {
  const PickupCase& c = GetParam();
  if (!c.key.empty()) eng::prefs().setInt(c.key, c.before);
  Hit_Rdx& rdx = box({2, 5, 0});
  messages(rdx);
  rdx.*c.flag = true;

  rdx.BlastObject();

  EXPECT_FALSE(rdx.gameObject().activeSelf());
  EXPECT_FALSE(rdx.DestroyBlasterArrow->activeSelf());
  eng::GameObject& sparkle = *rdx.ObjParticle;
  EXPECT_TRUE(sparkle.activeInHierarchy());  // detached, so it outlives the hidden box
  EXPECT_EQ(sparkle.transform().parent(), nullptr);
  // The box is at height 5 and the sparkle 1 above it, so detaching must keep the world height of
  // 6.
  EXPECT_NEAR(sparkle.transform().position().y, 6.0f, 1e-4f);
  EXPECT_FALSE(rdx.blastParticle->activeSelf());  // a pick-up never explodes
  EXPECT_TRUE(shown(rdx.TextBGImg.get()));
  // Just the message whose member pointer equals the case's may be shown; the other two must stay
  // hidden.
  for (auto field : {&Hit_Rdx::RefillEnergy, &Hit_Rdx::CashDisplayText, &Hit_Rdx::EnergyBar})
    EXPECT_EQ(shown((rdx.*field).get()), field == c.message) << c.name;
  if (!c.key.empty()) {
    EXPECT_EQ(eng::prefs().getInt(c.key), c.after);
  }

  // 174 frames, then 12 more, check at 2.9 s and 3.1 s, either side of the three seconds. The
  // hiding must still happen although the box itself is inactive by then.
  runSeconds(2.9f);
  EXPECT_TRUE(shown((rdx.*c.message).get()));
  runSeconds(0.2f);
  EXPECT_FALSE(shown((rdx.*c.message).get()));
  EXPECT_FALSE(shown(rdx.TextBGImg.get()));
}

// Coins add 1000 to whatever is stored. Energy adds one only above ten: 11 becomes 12, while 10
// and 0 stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PickupTest,
    ::testing::Values(PickupCase{"Health", &Hit_Rdx::IsHelath_obj, &Hit_Rdx::RefillEnergy, "", 0,
                                 0},
                      PickupCase{"Coins", &Hit_Rdx::IsCoins_obj, &Hit_Rdx::CashDisplayText,
                                 "totalMoney", 250, 1250},
                      PickupCase{"CoinsFromNothing", &Hit_Rdx::IsCoins_obj,
                                 &Hit_Rdx::CashDisplayText, "totalMoney", 0, 1000},
                      PickupCase{"EnergyAboveTen", &Hit_Rdx::IsLivesEnergy_obj, &Hit_Rdx::EnergyBar,
                                 "NoOfEnergies", 11, 12},
                      PickupCase{"EnergyAtTen", &Hit_Rdx::IsLivesEnergy_obj, &Hit_Rdx::EnergyBar,
                                 "NoOfEnergies", 10, 10},
                      PickupCase{"EnergyAtZero", &Hit_Rdx::IsLivesEnergy_obj, &Hit_Rdx::EnergyBar,
                                 "NoOfEnergies", 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(HitRdxTest, EnergyPickupWithNothingStoredWritesNothing) {
  Hit_Rdx& rdx = box();
  rdx.IsLivesEnergy_obj = true;
  rdx.BlastObject();
  // Checks for the key itself, since reading a value of 0 could not tell a stored zero from
  // nothing stored.
  EXPECT_FALSE(eng::prefs().hasKey("NoOfEnergies"));
  EXPECT_FALSE(rdx.gameObject().activeSelf());
}

TEST_F(HitRdxTest, TheFirstMatchingFlagWinsAndAnExplosivePickupNeverExplodes) {
  Hit_Rdx& rdx = box();
  rdx.IsHelath_obj = true;
  rdx.IsCoins_obj = true;
  rdx.IsLivesEnergy_obj = true;
  // Above ten, so the energy branch would show itself by storing 21 if it ran after the health
  // one.
  eng::prefs().setInt("NoOfEnergies", 20);
  rdx.BlastObject();
  EXPECT_EQ(eng::prefs().getInt("totalMoney"), 0);
  EXPECT_EQ(eng::prefs().getInt("NoOfEnergies"), 20);
  EXPECT_FALSE(rdx.blasted());
}

TEST_F(HitRdxTest, PickupWithoutMessagesOrSparkleJustDisappears) {
  Hit_Rdx& rdx = box();
  rdx.ObjParticle = nullptr;
  rdx.DestroyBlasterArrow = nullptr;
  rdx.IsCoins_obj = true;
  rdx.BlastObject();
  EXPECT_FALSE(rdx.gameObject().activeSelf());
  EXPECT_EQ(eng::prefs().getInt("totalMoney"), 1000);
  // With no message to hide later, no timed call may be left pending.
  EXPECT_FALSE(rdx.isInvoking());
}

TEST_F(HitRdxTest, ExplosiveBoxExplodesOnceAndFliesUp) {
  Hit_Rdx& rdx = box();
  rdx.objectBlastMaterial.color = {0.2f, 0.2f, 0.2f, 1};
  eng::GameObject& crate = rdx.gameObject();

  rdx.BlastandKill();

  EXPECT_FALSE(rdx.isAlive);
  EXPECT_TRUE(rdx.blasted());
  EXPECT_TRUE(rdx.blastParticle->activeSelf());
  EXPECT_FALSE(rdx.DestroyBlasterArrow->activeSelf());
  const auto& body = *crate.getComponent<eng::Rigidbody>();
  EXPECT_EQ(body.mass(), 5);
  const auto& renderer = *crate.getComponent<eng::MeshRenderer>();
  EXPECT_FALSE(renderer.enabled());
  EXPECT_EQ(renderer.color(), rdx.objectBlastMaterial.color);
  auto& collider = *crate.getComponent<eng::BoxCollider>();
  EXPECT_TRUE(collider.isTrigger());
  // A side of 6 reaches 3 units from the centre, where the unit box reached 0.5.
  EXPECT_EQ(collider.size(), vec3(6));

  runSeconds(0.1f);
  EXPECT_GT(body.velocity().y, 1.0f);

  // Set off again: nothing more happens, not even a second growth of its blast box.
  rdx.BlastObject();
  EXPECT_EQ(collider.size(), vec3(6));
  // Unlike a pick-up, an exploded box stays active and only its renderer goes off, as its collider
  // still has work to do.
  EXPECT_TRUE(crate.activeSelf());

  // 6 + 51 frames make 0.95 s, and 6 more make 1.05 s, so the collider must go off about one
  // second after the blast.
  runSeconds(0.85f);
  EXPECT_TRUE(collider.enabled());
  runSeconds(0.1f);
  EXPECT_FALSE(collider.enabled());
}

TEST_F(HitRdxTest, ExplosiveBoxSetOffBeforeItsFirstFrameStaysIntact) {
  // Built by hand because box() would already run the first frame.
  eng::GameObject& crate = object("Early", {0, 5, 0}, "rdxBox");
  crate.addComponent<eng::BoxCollider>();
  crate.addComponent<eng::Rigidbody>();
  crate.addComponent<eng::MeshRenderer>();
  Hit_Rdx& rdx = crate.addComponent<Hit_Rdx>();
  rdx.BlastObject();
  EXPECT_FALSE(rdx.blasted());
  EXPECT_TRUE(crate.getComponent<eng::MeshRenderer>()->enabled());
}

TEST_F(HitRdxTest, DisableColliderSwitchesTheBoxOffInsteadOfGrowingIt) {
  Hit_Rdx& rdx = box();
  rdx.DisableCollider = true;
  rdx.BlastObject();
  const auto& collider = *rdx.gameObject().getComponent<eng::BoxCollider>();
  EXPECT_FALSE(collider.enabled());
  EXPECT_FALSE(collider.isTrigger());
  EXPECT_EQ(collider.size(), vec3(1));
  EXPECT_FALSE(rdx.isInvoking("diablecoll"));
}

TEST_F(HitRdxTest, ExplosiveBoxWithoutItsBodyStopsAfterShowingTheBlast) {
  Hit_Rdx& rdx = box();
  eng::destroy(*rdx.gameObject().getComponent<eng::Rigidbody>());
  runSeconds(1.0f / 60);
  // The blast cannot finish without the body. The checks below fix how far it gets: the blasted
  // flag and the particle come before the body is needed, hiding the renderer after it.
  eng::guarded(*world, rdx, "BlastObject", [&] { rdx.BlastObject(); });
  EXPECT_TRUE(rdx.blasted());
  EXPECT_TRUE(rdx.blastParticle->activeSelf());
  EXPECT_TRUE(rdx.gameObject().getComponent<eng::MeshRenderer>()->enabled());
}

TEST_F(HitRdxTest, BlastBoxThrowsANeighbouringBoxAfterItAndResetsItselfLater) {
  Hit_Rdx& rdx = box({0, 5, 0});
  // The neighbour floats as a trigger until a blast reaches it.
  eng::GameObject& neighbour = object("Neighbour", {2.5f, 5, 0}, "rdxBox");
  // The unit box spans x from 2 to 3: clear of the intact box, which ends at 0.5, but inside the
  // blast box, which ends at 3.
  neighbour.addComponent<eng::BoxCollider>().setTrigger(true);
  auto& neighbourBody = neighbour.addComponent<eng::Rigidbody>();
  neighbourBody.setUseGravity(false);
  // Differs from the mass of 1 expected after the throw, so the change can be seen.
  neighbourBody.setMass(3);
  runSeconds(0.1f);

  rdx.BlastObject();
  runSeconds(0.1f);

  EXPECT_TRUE(neighbourBody.useGravity());
  EXPECT_FALSE(neighbour.getComponent<eng::BoxCollider>()->isTrigger());
  EXPECT_EQ(neighbourBody.mass(), 1);
  EXPECT_GT(neighbourBody.velocity().y, 1.0f);
  EXPECT_GT(neighbourBody.velocity().x, 0.0f);  // away from the exploding box
  const auto& collider = *rdx.gameObject().getComponent<eng::BoxCollider>();
  EXPECT_TRUE(rdx.isInvoking("NormaliseObject"));
  // Long enough for the pending reset to run and bring the size back from 6 to 1.
  runSeconds(1.5f);
  EXPECT_EQ(collider.size(), vec3(1));
}

// What an overlap does to a box, by the other object's tag and whether the box has exploded.
struct ReactionCase {
  std::string tag;
  bool exploded;
  bool normalises;
};

void PrintTo(const ReactionCase& c, std::ostream* os) {
  *os << c.tag;
}

class ReactionTest : public HitRdxTest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ReactionTest, OverlapSchedulesTheColliderReset) {
  const ReactionCase& c = GetParam();
  Hit_Rdx& rdx = box({0, 5, 0});
  if (c.exploded) rdx.BlastObject();
  runSeconds(1.0f / 60);
  // Something tagged drifts into the box (a trigger, so it reaches even a solid box).
  eng::GameObject& visitor = object("Visitor", {0, 20, 0}, c.tag);
  visitor.addComponent<eng::BoxCollider>().setTrigger(true);
  // A kinematic body does not fall, so the visitor stays where the test puts it.
  visitor.addComponent<eng::Rigidbody>().setKinematic(true);
  // The visitor first spends three frames 15 units above the box, so the overlap begins only with
  // the move below.
  runSeconds(0.05f);
  visitor.transform().setPosition({0.5f, 5, 0});
  runSeconds(0.05f);
  // Asks whether the reset is pending, so it must be checked soon after the overlap, before the
  // reset has run.
  EXPECT_EQ(rdx.isInvoking("NormaliseObject"), c.normalises) << c.tag;
}

// The rdxBox row holds for an intact box only; an exploded one does schedule its reset on touching
// that tag, as the neighbour test shows.
INSTANTIATE_TEST_SUITE_P(Tags, ReactionTest,
                         ::testing::Values(ReactionCase{"Enemy", false, true},
                                           ReactionCase{"blastObject", false, true},
                                           ReactionCase{"rdxBox", false, false},
                                           ReactionCase{"Untagged", true, false},
                                           ReactionCase{"Hydrant", true, false}),
                         [](const auto& info) {
                           return info.param.tag + (info.param.exploded ? "Exploded" : "Intact");
                         });

}  // namespace
}  // namespace props::test

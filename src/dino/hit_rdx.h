#pragma once
// An explosive box that can also be a pick-up (health, coins or an energy). The scene sets it
// off through BlastandKill or BlastObject: a pick-up disappears behind its effect and message,
// an explosive box blows itself into the air once and, for a second, its grown trigger box
// throws neighbouring "rdxBox" boxes after it.

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// What the box's renderer looks like once blown: our meshes carry a tint and a texture.
struct BlastMaterial {
  eng::vec4 color{1};
  eng::TextureRef texture;  // none keeps the mesh's vertex colours only
};

class Hit_Rdx : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> DestroyBlasterArrow;
  eng::Ref<eng::GameObject> blastParticle;
  // The designers swapped the two: `radius` is the push strength and `power` its reach.
  float radius = 1000;
  float power = 1000;
  BlastMaterial objectBlastMaterial;
  bool isAlive = false;
  bool IsHelath_obj = false;
  bool IsCoins_obj = false;
  bool IsLivesEnergy_obj = false;
  eng::Ref<eng::GameObject> ObjParticle;
  eng::Ref<eng::ui::Text> CashDisplayText;
  eng::Ref<eng::ui::Text> RefillEnergy;
  eng::Ref<eng::ui::Text> EnergyBar;
  eng::Ref<eng::ui::Image> TextBGImg;
  bool DisableCollider = false;

  static void describe(eng::ClassInfo<Hit_Rdx>& c);

  void onFirstFrame() override { isAlive = true; }
  void onTriggerEnter(const eng::TriggerEvent& event) override;

  void BlastandKill();
  void BlastObject();
  void NormaliseObject();
  void diablecoll();
  void FullHealth();
  void CashDisplay();
  void Energy();

  bool blasted() const { return objectBlasted; }

 private:
  void takePickup();
  // Shows the message background and `message`, and hides both after 3 s through `hideCall`.
  void showMessage(const eng::Ref<eng::ui::Text>& message, const char* hideCall);
  void hideMessage(const eng::Ref<eng::ui::Text>& message);
  void explode();

  bool objectBlasted = false;
};

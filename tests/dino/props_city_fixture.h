#pragma once
// A bare city level for the explosive props: the dinosaur's health record, health bar and
// contact handler, the in-level screen with its cues, the mission tracker and the score pop-up,
// and a factory for hydrants. Nothing else of the level runs: the dinosaur root stays hidden, so
// its controller publishes no movement of its own.

#include <string>

#include "dino/barrel_blast.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/particle_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/city_task_script.h"
#include "level/play_area.h"
#include "menu/text_up.h"
#include "props_fixture.h"

namespace props::test {

// The in-level screen with its failure step replaced by a counter: the blast only schedules the
// failure, the screen's own tests show what failing does.
class RecordingPlayArea : public PlayArea {
 public:
  int failCalls = 0;

  static void describe(eng::ClassInfo<RecordingPlayArea>& c) {
    c.name("RecordingPlayArea").call("makeFailForce", &RecordingPlayArea::makeFailForce);
  }

  void makeFailForce() { ++failCalls; }
};

class CityScene : public PropScene {
 protected:
  void SetUp() override {
    PropScene::SetUp();
    PlayArea::IsIn_missionComplete = false;

    eng::GameObject& camera = object("Main Camera", {0, 30, -40}, "MainCamera");
    camera.addComponent<eng::Camera>();
    camera.transform().lookAt(eng::vec3(0));

    eng::GameObject& canvas = object("Canvas");
    eng::GameObject& popups = object("Popups");
    popups.addComponent<Text_Up>().MainText2 = &hiddenChild("ScoreMarker", canvas);

    eng::GameObject& screen = object("PlayArea");
    RecordingPlayArea& playArea = screen.addComponent<RecordingPlayArea>();
    screenArea = &playArea;
    playArea.Text_TargetCount = &hiddenChild("TargetText", canvas).addComponent<eng::ui::Text>();
    playArea.Sound_Blast1 = &object("Blast1").addComponent<eng::AudioSource>();
    playArea.Sound_Blast2 = &object("Blast2").addComponent<eng::AudioSource>();
    playArea.Sound_Human = &object("Human").addComponent<eng::AudioSource>();

    object("Missions").addComponent<CityTaskScript>();

    // The controller's own frame would read the sticks and move the root: keep it hidden and
    // publish it by hand.
    eng::GameObject& root = object("DinoRoot", {0, 0, 60});
    root.setActive(false);
    DinoController& controller = root.addComponent<DinoController>();
    DinoController::myScript = controller;
    eng::GameObject& model = eng::createObject(*world, "Model", &root.transform());
    health = &model.addComponent<Dino_Obj>();
    controller.MainDino_player = health;
    bar = &hiddenChild("HealthBar", canvas).addComponent<eng::ui::Image>();
    bar->setFilled(true);
    bar->setFillAmount(1);
    controller.HealthObj_ui = bar;

    handler = &object("DinoBody", {0, 0, 60}, "Dinos").addComponent<DinoCollider>();
    runSeconds(1.0f / 60);
  }

  struct Hydrant {
    BarrelBlast* blast;
    eng::GameObject* object;
    eng::GameObject* effect;
    eng::GameObject* arrow;
    eng::MeshRenderer* mesh;
    eng::BoxCollider* box;
  };

  // An intact hydrant: solid unit box, mesh, marker shown over it, effect hidden under it.
  Hydrant hydrant(const std::string& name, eng::vec3 position) {
    eng::GameObject& prop = boxProp(name, position, "Hydrant");
    Hydrant made{};
    made.object = &prop;
    made.box = prop.getComponent<eng::BoxCollider>();
    made.mesh = &prop.addComponent<eng::MeshRenderer>();
    made.arrow = &eng::createObject(*world, name + "Arrow", &prop.transform());
    made.arrow->transform().setLocalPosition({0, 2, 0});
    made.effect = &hiddenChild(name + "Blast", prop, {0, 0.5f, 0});
    made.effect->addComponent<eng::ParticleEffect>();
    made.blast = &prop.addComponent<BarrelBlast>();
    made.blast->myobj = made.mesh;
    made.blast->DestroyBlasterArrow = made.arrow;
    made.blast->BlastEffect = made.effect;
    return made;
  }

  // The dinosaur's contact with `obj`, guarded as the engine guards contact callbacks.
  void dinosaurTouches(eng::GameObject& obj) {
    eng::guarded(*world, *handler, "onContactBegin", [&] { handler->CollionChecker(obj); });
  }

  RecordingPlayArea* screenArea = nullptr;
  Dino_Obj* health = nullptr;
  eng::ui::Image* bar = nullptr;
  DinoCollider* handler = nullptr;
};

}  // namespace props::test

/*
 * Supplies two tables about the game: which builder makes each named scene, and which behaviour
 * types there are. gameScenes pairs names with functions and builds nothing itself, while
 * registerBehaviourClasses makes one template call per type and needs no World. Neither depends on
 * the other or keeps state here. Most of the includes serve the second function, since a type must
 * be declared before it can be a template argument; a new behaviour therefore needs both its
 * header and its line.
 */
#include "content/scenes.h"

#include "ads/ad_manager.h"
#include "ads/dummyadscall.h"
#include "ambient/agent_gait.h"
#include "ambient/car_speed_controoler.h"
#include "ambient/civilian_panic.h"
#include "ambient/generatepeople.h"
#include "ambient/ho_move.h"
#include "ambient/life_census.h"
#include "ambient/navi_mesh_manager.h"
#include "ambient/nearby_sound.h"
#include "ambient/path_container.h"
#include "ambient/people_running.h"
#include "ambient/ping_pong_move.h"
#include "ambient/roam_anim1.h"
#include "camera/cam_script.h"
#include "camera/camera_behaviour.h"
#include "camera/camera_smooth_follow_with_rotation.h"
#include "camera/controller.h"
#include "camera/first_person_camera.h"
#include "camera/follow_dino_cam.h"
#include "camera/follow_lens.h"
#include "camera/line_draw_tovi.h"
#include "camera/mouse_drag_fun.h"
#include "camera/move_map.h"
#include "camera/my_first_person_camera.h"
#include "camera/myref_maps.h"
#include "camera/radar_handler.h"
#include "camera/radar_pointer_filter.h"
#include "camera/see_through.h"
#include "camera/smoooth_camera.h"
#include "camera/smooth_mouse_look.h"
#include "camera/swipe_handler.h"
#include "camera/touch_test.h"
#include "content/level_ui/minimap_viewport.h"
#include "content/scene_builders.h"
#include "dino/apply_force_obj.h"
#include "dino/barrel_blast.h"
#include "dino/bump_feedback.h"
#include "dino/dino_collider.h"
#include "dino/dino_controller.h"
#include "dino/dino_obj.h"
#include "dino/dino_obj_collider.h"
#include "dino/dino_sound_controller.h"
#include "dino/hit_feedback.h"
#include "dino/hit_rdx.h"
#include "dino/hit_rdx_touch.h"
#include "dino/hurt_feedback.h"
#include "dino/jump_button.h"
#include "dino/medical_pack.h"
#include "dino/roar_control.h"
#include "dino/shake_on_show.h"
#include "dino/statue.h"
#include "forest/dino_collider_f.h"
#include "forest/dino_ctrl_f.h"
#include "forest/forest_lens.h"
#include "forest/forest_missionpage.h"
#include "forest/forest_target_board.h"
#include "forest/forest_task_script.h"
#include "level/city_task_script.h"
#include "level/game_play_script.h"
#include "level/game_timer_handler.h"
#include "level/help_pop_up.h"
#include "level/level_fail_page.h"
#include "level/level_missionpage.h"
#include "level/level_page_keys.h"
#include "level/levelcompletepage.h"
#include "level/mission_panel_fit.h"
#include "level/play_area.h"
#include "menu/daily_reward_scroll.h"
#include "menu/drag_strip.h"
#include "menu/fps_display.h"
#include "menu/level_scroll.h"
#include "menu/level_scroll2.h"
#include "menu/level_selection_page.h"
#include "menu/menu_back_key.h"
#include "menu/menu_script.h"
#include "menu/menupage.h"
#include "menu/moreg.h"
#include "menu/quality_choice.h"
#include "menu/rotate_component.h"
#include "menu/scale_obj.h"
#include "menu/sound_kem.h"
#include "menu/store_checker.h"
#include "menu/store_page.h"
#include "menu/testanim.h"
#include "menu/text_u_ptween.h"
#include "menu/text_up.h"
#include "menu/text_up_rise.h"
#include "menu/upgarde_page.h"
#include "menu/upgrade_scroll.h"
#include "opponents/bullet_genrator.h"
#include "opponents/bullet_hit_event.h"
#include "opponents/bullet_type.h"
#include "opponents/dino_aim_point.h"
#include "opponents/fire_button.h"
#include "opponents/jeep_controller.h"
#include "opponents/jeep_wreck.h"
#include "opponents/muzzle_flash.h"
#include "opponents/my_bullet.h"
#include "opponents/rubble_collider.h"
#include "opponents/soldier_controller.h"
#include "opponents/tanks_ai.h"
#include "opponents/tower_guns_ai.h"
#include "state/dont_destroy_on_load.h"
#include "state/loading_kem.h"
#include "state/my_gameprefs.h"

namespace content {

// Position counts as well as name, because scenes are numbered from 0 in the order they are added:
// LurvoGamePlay is the fourth call and so has index 3. A scene inserted between Menu and Loading
// would move Loading from 2 to 3 and shift those after it, so a new one belongs at the end. Each
// call makes a fresh registry and returns it by value.
eng::SceneRegistry gameScenes() {
  eng::SceneRegistry scenes;
  // The builders are passed as functions, not called, so no scene object comes into being here.
  // Each has to match the signature in scene_builders.h, taking a World reference and returning
  // nothing.
  scenes.add("Startup", buildStartup);
  scenes.add("Menu", buildMenu);
  scenes.add("Loading", buildLoading);
  // Scene name and builder name differ here and in the next line, and this pair is what ties them
  // together. Renaming the builder leaves the scene name as it is.
  scenes.add("LurvoGamePlay", buildCityGame);
  scenes.add("Forest_Final", buildForestGame);
  return scenes;
}

// The list is kept by hand because the language offers no way to walk through all classes of a
// kind, so a type without a line here is not registered by this function. The results are dropped;
// the calls matter for their effect. The groups follow the source folders in the order of the
// includes, from ads to state, which makes a missing line easy to find.
void registerBehaviourClasses() {
  eng::behaviourClassOf<AdManager>();
  eng::behaviourClassOf<Dummyadscall>();
  // The ambient group matches its twelve includes one for one and in the same order, so the two
  // lists can be checked off side by side.
  eng::behaviourClassOf<AgentGait>();
  eng::behaviourClassOf<CarSpeedControoler>();
  eng::behaviourClassOf<CivilianPanic>();
  // Types are written exactly as declared, and the header name does not show the case:
  // generatepeople, hoMove and pingPongMove start with a small letter, CarSpeedControoler with a
  // capital.
  eng::behaviourClassOf<generatepeople>();
  eng::behaviourClassOf<hoMove>();
  eng::behaviourClassOf<LifeCensus>();
  eng::behaviourClassOf<NaviMeshManager>();
  eng::behaviourClassOf<NearbySound>();
  eng::behaviourClassOf<PathContainer>();
  eng::behaviourClassOf<PeopleRunning>();
  eng::behaviourClassOf<pingPongMove>();
  eng::behaviourClassOf<RoamAnim1>();
  // The camera group also keeps the order of its includes, nineteen headers and nineteen lines.
  eng::behaviourClassOf<CamScript>();
  eng::behaviourClassOf<CameraBehaviour>();
  eng::behaviourClassOf<CameraSmoothFollowWithRotation>();
  eng::behaviourClassOf<Controller>();
  eng::behaviourClassOf<FirstPersonCamera>();
  eng::behaviourClassOf<FollowDinoCam>();
  eng::behaviourClassOf<FollowLens>();
  eng::behaviourClassOf<LineDraw_Tovi>();
  eng::behaviourClassOf<MouseDragFun>();
  eng::behaviourClassOf<MoveMap>();
  // A separate type from FirstPersonCamera above. The template works on the exact type, so neither
  // line can stand in for the other.
  eng::behaviourClassOf<MyFirstPersonCamera>();
  eng::behaviourClassOf<myrefMaps>();
  eng::behaviourClassOf<RadarHandler>();
  eng::behaviourClassOf<RadarPointerFilter>();
  eng::behaviourClassOf<SeeThrough>();
  // Spelt with three o's, unlike SmoothMouseLook in the next line; correcting it here alone would
  // not compile.
  eng::behaviourClassOf<SmooothCamera>();
  eng::behaviourClassOf<SmoothMouseLook>();
  eng::behaviourClassOf<SwipeHandler>();
  eng::behaviourClassOf<TouchTest>();
  eng::behaviourClassOf<ApplyForce_obj>();
  eng::behaviourClassOf<BarrelBlast>();
  eng::behaviourClassOf<BumpFeedback>();
  eng::behaviourClassOf<DinoCollider>();
  eng::behaviourClassOf<DinoController>();
  eng::behaviourClassOf<Dino_Obj>();
  eng::behaviourClassOf<DinoObjCollider>();
  eng::behaviourClassOf<DinoSoundController>();
  eng::behaviourClassOf<HitFeedback>();
  eng::behaviourClassOf<Hit_Rdx>();
  eng::behaviourClassOf<HitRdxTouch>();
  eng::behaviourClassOf<HurtFeedback>();
  eng::behaviourClassOf<JumpButton>();
  eng::behaviourClassOf<MedicalPack>();
  eng::behaviourClassOf<RoarControl>();
  eng::behaviourClassOf<ShakeOnShow>();
  eng::behaviourClassOf<Statue>();
  // The forest types whose names end in _F stand beside DinoCollider and DinoController as types
  // of their own, so both sets need their lines.
  eng::behaviourClassOf<DinoCollider_F>();
  eng::behaviourClassOf<DinoCtrl_F>();
  eng::behaviourClassOf<ForestLens>();
  eng::behaviourClassOf<ForestMissionpage>();
  eng::behaviourClassOf<ForestTargetBoard>();
  eng::behaviourClassOf<ForestTaskScript>();
  eng::behaviourClassOf<CityTaskScript>();
  eng::behaviourClassOf<GamePlayScript>();
  eng::behaviourClassOf<GameTimerHandler>();
  eng::behaviourClassOf<HelpPopUp>();
  // From here the level group leaves the order of its includes, as LevelPageKeys comes before the
  // fail and mission pages. Compare this part by name and not by position.
  eng::behaviourClassOf<LevelPageKeys>();
  eng::behaviourClassOf<LevelFailPage>();
  eng::behaviourClassOf<LevelMissionpage>();
  eng::behaviourClassOf<MissionPanelFit>();
  eng::behaviourClassOf<Levelcompletepage>();
  eng::behaviourClassOf<PlayArea>();
  // Its header is in content/level_ui, so the include stands between the camera and dino headers
  // although the type is listed after the level group.
  eng::behaviourClassOf<MinimapViewport>();
  // The menu group starts with MenuScript and MenuBackKey, out of include order, but still has one
  // line for each of its twenty-two headers.
  eng::behaviourClassOf<MenuScript>();
  eng::behaviourClassOf<MenuBackKey>();
  eng::behaviourClassOf<DailyReward_Scroll>();
  eng::behaviourClassOf<DragStrip>();
  eng::behaviourClassOf<FPSDisplay>();
  eng::behaviourClassOf<LevelScroll>();
  eng::behaviourClassOf<LevelScroll2>();
  eng::behaviourClassOf<LevelSelectionPage>();
  eng::behaviourClassOf<Menupage>();
  eng::behaviourClassOf<moreg>();
  eng::behaviourClassOf<rotateComponent>();
  eng::behaviourClassOf<ScaleObj>();
  eng::behaviourClassOf<Sound_Kem>();
  eng::behaviourClassOf<QualityChoice>();
  eng::behaviourClassOf<StoreChecker>();
  eng::behaviourClassOf<StorePage>();
  eng::behaviourClassOf<Testanim>();
  eng::behaviourClassOf<UpgardePage>();
  eng::behaviourClassOf<Upgrade_Scroll>();
  eng::behaviourClassOf<TextUPtween>();
  eng::behaviourClassOf<Text_Up>();
  eng::behaviourClassOf<TextUpRise>();
  eng::behaviourClassOf<BulletGenrator>();
  eng::behaviourClassOf<BulletHitEvent>();
  eng::behaviourClassOf<BulletType>();
  eng::behaviourClassOf<DinoAimPoint>();
  eng::behaviourClassOf<FireButton>();
  eng::behaviourClassOf<JeepController>();
  eng::behaviourClassOf<JeepWreck>();
  eng::behaviourClassOf<MuzzleFlash>();
  eng::behaviourClassOf<MyBullet>();
  // The component that addSlab puts on the blasts of tanks, statues and gunships.
  eng::behaviourClassOf<RubbleCollider>();
  eng::behaviourClassOf<SoldierController>();
  // Registration goes by type, not by prefab: this one line covers the tank, the statues and the
  // gunship, which differ only in their field values and child objects.
  eng::behaviourClassOf<TanksAi>();
  eng::behaviourClassOf<TowerGunsAi>();
  // buildStartup puts this type on the same object as AdManager, the first entry of the list.
  eng::behaviourClassOf<DontDestroyOnLoad>();
  eng::behaviourClassOf<Loading_Kem>();
  eng::behaviourClassOf<MyGameprefs>();
}

}  // namespace content

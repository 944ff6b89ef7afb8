// Every kind of script event takes effect in the frame it is due: a behaviour's per-frame call
// in that frame already sees it. Recorded runs replay only if this holds for every kind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/engine_systems.h"
#include "app/input_script.h"
#include "app/script_actions.h"
#include "app/script_player.h"
#include "engine/core/components.h"
#include "engine/core/current_world.h"
#include "engine/core/log.h"
#include "engine/core/world_handle.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"

namespace {

// Plays each row of a table of script events in a world of its own and checks in which frame its
// effect is first seen. scriptFor turns the row into script text, a ScriptPlayer system plays the
// parsed events, and a probe behaviour asks the row's condition once a frame until it holds. The
// frame noted must equal kDueFrame exactly, so an effect that comes early fails just as a late one
// does.
constexpr float kScriptFrame = 1.0f / 60;
constexpr int kDueFrame = 3;

// Notes the first frame in which its condition holds.
class EffectProbe : public eng::Behaviour {
 public:
  // Must be set before the first frame runs, since calling an empty std::function throws.
  std::function<bool()> effect;
  int seenInFrame = -1;

  // Once a frame is noted the condition is not asked again, so an effect that lasts one frame or
  // many gives the same answer; -1 is left if it never held.
  void onFrame() override {
    if (seenInFrame < 0 && effect()) seenInFrame = static_cast<int>(eng::time().frameCount());
  }
};

// setup and event hold the inside of a JSON object, without braces or a time, which scriptFor
// adds; an empty setup means no earlier event.
struct Row {
  const char* kind;
  // Events before the one under test, due in frame 1 (a key must be down before it goes up).
  const char* setup;
  const char* event;
  std::function<bool(const eng::Input&, const app::ScriptPlayer&, bool clicked)> effect;
};

const Row kRows[] = {
    {"click", "", R"("click": "Go")", [](auto&, auto&, bool clicked) { return clicked; }},
    {"stick", "", R"("stick": {"Vertical": 0.8})",
     [](const eng::Input& in, auto&, bool) { return in.stickAxis("Vertical") > 0.5f; }},
    {"axis", "", R"("axis": {"Vertical": 1})",
     [](const eng::Input& in, auto&, bool) { return in.virtualAxis("Vertical") > 0.5f; }},
    {"key_down", "", R"("key_down": "up")",
     [](const eng::Input& in, auto&, bool) { return in.keyDown(eng::Key::Up); }},
    {"key_up", R"("key_down": "up")", R"("key_up": "up")",
     [](const eng::Input& in, auto&, bool) { return in.keyUp(eng::Key::Up); }},
    {"pointer_down", "", R"("pointer_down": [900, 500])",
     [](const eng::Input& in, auto&, bool) { return in.pointerDown(); }},
    {"pointer_move", R"("pointer_down": [900, 500])", R"("pointer_move": [950, 520])",
     [](const eng::Input& in, auto&, bool) { return in.pointerDelta() != eng::vec2(0); }},
    {"pointer_up", R"("pointer_down": [900, 500])", R"("pointer_up": [900, 500])",
     [](const eng::Input& in, auto&, bool) { return in.pointerUp(); }},
    {"button_down", "", R"("button_down": "Jump")",
     [](const eng::Input& in, auto&, bool) { return in.virtualButtonDown("Jump"); }},
    {"button_up", R"("button_down": "Jump")", R"("button_up": "Jump")",
     [](const eng::Input& in, auto&, bool) { return in.virtualButtonUp("Jump"); }},
    {"touch", "", R"("touch": {"id": 4, "phase": "began", "pos": [900, 500]})",
     [](const eng::Input& in, auto&, bool) { return in.touchCount() == 1; }},
    {"quit", "", R"("quit": true)",
     [](auto&, const app::ScriptPlayer& player, bool) { return player.quitRequested(); }},
};

// The key_up row becomes [{"at": 0.016667, "key_down": "up"}, {"at": 0.050000, "key_up": "up"}],
// as std::to_string writes six decimals.
std::string scriptFor(const Row& row) {
  const double due = kDueFrame * static_cast<double>(kScriptFrame);
  std::string script = "[";
  if (*row.setup) script += "{\"at\": " + std::to_string(kScriptFrame) + ", " + row.setup + "}, ";
  return script + "{\"at\": " + std::to_string(due) + ", " + row.event + "}]";
}

TEST(ScriptFrame, EveryEventKindTakesEffectInTheFrameItIsDue) {
  eng::setLogEcho(false);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.kind);
    // Cleared for each row, because every line still in the log at the end of the row counts as a
    // failure.
    eng::clearLog();
    const eng::WorldHandle ownedWorld = eng::makeWorld();
    eng::World& world = *ownedWorld;
    app::installEngineSystems(world);
    app::LoadedScript script = app::parseScript(scriptFor(row));
    ASSERT_FALSE(script.error);
    ASSERT_TRUE(script.warnings.empty());
    app::EngineScriptActions actions(*eng::systemOf<eng::InputSystem>(world));
    auto& player = eng::addSystem(
        world, std::make_unique<app::ScriptPlayer>(std::move(script.events), actions));

    bool clicked = false;
    // The name is what the click row's script asks for, so it must stay "Go" in both places.
    eng::GameObject& button = eng::createObject(world, "Go");
    button.addComponent<eng::ui::Element>();
    button.addComponent<eng::ui::Button>().setOnClick([&](eng::GameObject&) { clicked = true; });
    auto& probe = eng::createObject(world, "Probe").addComponent<EffectProbe>();
    probe.effect = [&] { return row.effect(eng::input(), player, clicked); };

    // Two frames past the due one, so a late effect is reported as frame 4 or 5 and not just as
    // missing.
    for (int frame = 1; frame <= kDueFrame + 2; ++frame) eng::frame(world, kScriptFrame);
    EXPECT_EQ(probe.seenInFrame, kDueFrame);
    for (const eng::LogLine& line : eng::logLines()) ADD_FAILURE() << line.text;
  }
}

}  // namespace

/*
 * Checks how touches travel from the device to widgets, and that the inspection functions agree
 * with what a tap really does. The fixture builds one canvas with a button and counts its presses
 * and cues. Step sends a single touch event and runs a tick, so a test can change the scene
 * between the parts of a press, while TapAt makes a complete tap.
 */
#include "platform/ui/Inspect.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace dm::test {
namespace {

using Kind = TouchEvent::Kind;

// The centre of the button: 100 + 200 / 2 from the left and 50 + 100 / 2 from the top. Touches
// count y from the bottom, so that is 1920 - 100 = 1820.
constexpr Vec2 kOnButton{200, 1820};
constexpr Vec2 kOffButton{800, 400};

/// A button at the top left, on a panel, with an inactive overlay in front.
class WidgetTouchTest : public EngineTest {
protected:
    WidgetTouchTest() {
        Build([this] {
            canvas = CreateObject("Canvas");
            canvas->Add<ui::Canvas>().playCue = [this](ui::Cue) { ++cues; };
            panel = canvas->AddChild("Panel").Add<ui::PanelGroup>();
            button = Placed(panel->Object(), "Go", {ui::Left(100, 200), ui::Top(50, 100)}).Add<ui::Button>();
            button->OnPress([this] { ++presses; }).Object().AddChild("Label").Add<ui::Text>("Go on");
            overlay = canvas->AddChild("Overlay");
            overlay->Add<ui::Shield>();
            overlay->SetActive(false);
        });
    }

    static SceneObject& Placed(SceneObject& parent, const char* name, ui::Place place) {
        return parent.AddChild(name).Add<ui::Frame>(place).Object();
    }

    // The tick delivers the event before the caller goes on, so expectations may follow directly.
    void Step(Kind kind, Vec2 position, int finger = 0) {
        Finger(kind, position, finger);
        Tick();
    }

    Ref<SceneObject> canvas;
    Ref<SceneObject> overlay;
    Ref<ui::PanelGroup> panel;
    Ref<ui::Button> button;
    int presses = 0;
    int cues = 0;
};

TEST_F(WidgetTouchTest, TheBotSeesWhatATapWouldPress) {
    EXPECT_EQ(ui::TapPoint("Panel/Go"), kOnButton);
    // A path that matches no control gives no point.
    EXPECT_FALSE(ui::TapPoint("Overlay/Go"));
    EXPECT_THAT(ui::VisibleTexts(), testing::ElementsAre("Go on"));
    TapAt(kOnButton);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(cues, 1);

    overlay->SetActive(true);
    EXPECT_TRUE(ui::TappableControls().empty());
    // A shield in front hides texts as well as controls from the bot.
    EXPECT_TRUE(ui::VisibleTexts().empty());
}

TEST_F(WidgetTouchTest, AHandlerMayDestroyItsButtonAndLoadAScene) {
    sceneList = {{"next", {}}};
    Restart();
    Build([this] {
        button = CreateObject("Canvas").Add<ui::Canvas>().Object().AddChild("Leave").Add<ui::Button>();
        // The first handler destroys the button that owns both handlers, yet the second must still
        // run and request the scene.
        button->OnPress([this] { button->Object().Destroy(); }).OnPress([] { RequestScene("next"); });
    });
    // A second finger stays down across the scene change, so its Up arrives when the canvas it
    // began on is gone.
    Step(Kind::Down, kOffButton, 1);
    TapAt(kOnButton);
    Step(Kind::Up, kOffButton, 1);
    EXPECT_EQ(CurrentSceneName(), "next");
    EXPECT_FALSE(button);
}

TEST_F(WidgetTouchTest, AButtonOutOfReachDoesNothingWhetherItWentBeforeOrDuringThePress) {
    // Each entry puts an obstacle in place or removes it. The faded panel uses an alpha slightly
    // below zero, which must count as invisible just as zero does.
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"overlay", [this](bool on) { overlay->SetActive(on); }},
        {"faded panel", [this](bool on) { panel->alpha = on ? -0.01F : 1; }},
        {"inactive panel", [this](bool on) { panel->Object().SetActive(!on); }},
        {"not interactable", [this](bool on) { button->SetInteractable(!on); }},
        {"panel on its way out", [this](bool on) { panel->answers = !on; }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        Step(Kind::Down, kOnButton);
        // Comes between Down and Up, so the obstacle interrupts a press. The tap that follows
        // meets it from the start.
        obstruct(true);
        Step(Kind::Up, kOnButton);
        TapAt(kOnButton);
        EXPECT_FALSE(ui::TapPoint("Go")) << name;
        EXPECT_EQ(presses, 0) << name;
        // Clears the way again, so that the next obstacle is tested alone.
        obstruct(false);
    }
}

TEST_F(WidgetTouchTest, AnInvisibleOverlayLetsTouchesThrough) {
    overlay->SetActive(true);
    overlay->Add<ui::PanelGroup>().alpha = 0;
    TapAt(kOnButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetTouchTest, ATouchBelongsToWhereItBegan) {
    Step(Kind::Down, kOnButton);
    EXPECT_TRUE(button->IsPressed());
    Step(Kind::Move, kOffButton);
    // The touch still belongs to the widget it began on, although the button no longer counts as
    // pressed.
    EXPECT_TRUE(Touches().front().onWidget);
    EXPECT_FALSE(button->IsPressed());
    Step(Kind::Up, kOffButton);

    Step(Kind::Down, kOffButton);
    Step(Kind::Move, kOnButton);
    // The reverse case: sliding onto the button does not hand it the touch.
    EXPECT_FALSE(Touches().front().onWidget);
    Step(Kind::Up, kOnButton);

    Step(Kind::Down, kOnButton);
    Step(Kind::Cancel, kOnButton);
    // Covers all three gestures: released outside, begun outside and cancelled.
    EXPECT_EQ(presses, 0);
}

TEST_F(WidgetTouchTest, TwoFingersOnOneButtonPressItOnce) {
    // Sends both Downs before either Up, so the two presses overlap.
    for (const Kind kind : {Kind::Down, Kind::Up})
        for (const int finger : {0, 1}) Step(kind, kOnButton, finger);
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetTouchTest, OnlyATapCallsATogglesHandlerAndAGroupKeepsOneOn) {
    std::vector<std::string> calls;
    SceneObject& row = Placed(*canvas, "Row", {ui::Stretch(), ui::Bottom(0, 100)});
    row.Get<ui::Frame>()->flow = ui::Row(0);
    auto& group = row.Add<ui::ToggleGroup>();
    // The name is captured by copy because the loop variable ends with each pass, before any
    // handler runs.
    for (const std::string name : {"A", "B"})
        group.Add(row.AddChild(name).Add<ui::Toggle>().OnChange([&, name](bool) { calls.push_back(name); }));

    group.Toggles()[0]->SetOn(true);
    TapAt(*ui::TapPoint("B"));
    TapAt(*ui::TapPoint("B"));
    // Neither SetOn nor A being switched off by the group calls a handler. The second tap on B
    // does, though B stays on.
    EXPECT_THAT(calls, testing::ElementsAre("B", "B"));
    EXPECT_FALSE(group.Toggles()[0]->IsOn());
    EXPECT_TRUE(group.Toggles()[1]->IsOn());
}

TEST_F(WidgetTouchTest, TouchesFollowAPanelThatHasShrunkToFit) {
    panel->GetFrame().designSize = {1080, 1920};
    engine->device.windowSize = {1080, 1440};
    // The panel shrinks by 1440 / 1920 = 0.75, so the button's centre moves to 200 * 0.75 = 150
    // across and 1440 - 100 * 0.75 = 1365 up.
    EXPECT_EQ(ui::TapPoint("Go"), (Vec2{150, 1365}));
}

} // namespace
} // namespace dm::test

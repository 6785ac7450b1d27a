/*
 * Builds a live frame for each test and gives short readable views of its state. AddWindow and
 * AddPanel create screens that log to the shared journal and register them with the frame; a test
 * then drives the frame and ends transitions by hand with FinishTransitions. Current, History and
 * Queue turn the window layer's controllers into the ids kept in names, so expectations can be
 * written as strings. SetUp or Rebuild must have built the frame before the other helpers are
 * used.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/framework/UIFrame.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/layers/WindowUILayer.h"
#include "ui/framework/testing/TestScreens.h"

namespace Vantor::UIFramework::Testing {

// A frame from the game's frame template, with test windows registered in it.
class FrameFixture : public Engine::Testing::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        BuildFrame();
    }
    // A fresh world with a new frame, for the next case of a table.
    void Rebuild() {
        Engine::Testing::ResetEngine();
        // The keys are raw pointers to windows of the old world, so they must not outlive the
        // reset.
        names.clear();
        journal.clear();
        BuildFrame();
    }
    void BuildFrame() {
        UIFrameTemplate::Register();
        frame = Engine::Templates::Instantiate<UIFrame>(UIFrameTemplate::Name);
    }

    // A window with manual transitions, registered under `id`.
    TestWindow* AddWindow(const std::string& id, bool popup,
                          WindowPriority priority = WindowPriority::ForceForeground,
                          bool hideOnForegroundLost = true) {
        auto* window = MakeScreen<TestWindow>(id, &journal, true);
        window->Properties()->SetIsPopup(popup);
        window->Properties()->SetWindowQueuePriority(priority);
        window->Properties()->SetHideOnForegroundLost(hideOnForegroundLost);
        // The properties are set and the object is inactive before the frame gets to see the
        // window.
        window->GetGameObject()->SetActive(false);
        frame->RegisterScreen(id, window, window->GetTransform());
        names[window] = id;
        return window;
    }

    // Panels are not entered in names, so NameOf gives "?" for one and FinishTransitions works on
    // windows only.
    TestPanel* AddPanel(const std::string& id, PanelPriority priority = PanelPriority::None) {
        auto* panel = MakeScreen<TestPanel>(id, &journal, true);
        panel->Properties()->SetPriority(priority);
        panel->GetGameObject()->SetActive(false);
        frame->RegisterScreen(id, panel, panel->GetTransform());
        return panel;
    }

    static ManualTransition* In(TestWindow* window) {
        return dynamic_cast<ManualTransition*>(window->AnimIn());
    }
    static ManualTransition* Out(TestWindow* window) {
        return dynamic_cast<ManualTransition*>(window->AnimOut());
    }

    // Ends every running transition (those that ending one starts as well).
    void FinishTransitions() {
        // Passes repeat until one finds nothing running. If finishing B's closing starts the
        // opening of A, which this pass has already gone by, the next pass ends it. A completion
        // that always starts another transition would keep the loop going forever.
        for (bool any = true; any;) {
            any = false;
            for (auto& [window, name] : names) {
                // AddWindow gives its windows both transitions, so neither pointer is null here.
                for (ManualTransition* transition : {In(window), Out(window)}) {
                    if (!transition->IsRunning()) continue;
                    transition->Finish();
                    any = true;
                }
            }
        }
    }

    WindowUILayer& Layer() const { return *frame->WindowLayer(); }
    // "-" means that no window is current, while "?" from NameOf means a window that AddWindow did
    // not register.
    std::string Current() const {
        const IWindowController* current = Layer().CurrentWindow();
        return current != nullptr ? NameOf(current) : "-";
    }
    template <class Entries>
    std::vector<std::string> Names(const Entries& entries) const {
        // The result is a copy in the container's own order, so it can be compared after the layer
        // has moved on.
        std::vector<std::string> out;
        for (const WindowHistoryEntry& entry : entries) out.push_back(NameOf(entry.Screen));
        return out;
    }
    std::vector<std::string> History() const { return Names(Layer().WindowHistory()); }
    std::vector<std::string> Queue() const { return Names(Layer().WindowQueue()); }
    bool RaycasterOn() const { return frame->GetComponent<Engine::UI::GraphicRaycaster>()->Enabled(); }
    Engine::GameObject* Darkening() const { return Layer().PriorityParaLayer()->DarkenBgObject(); }

    std::string NameOf(const IUIScreenController* screen) const {
        // Both sides are compared as IUIScreenController pointers, because converting to a base
        // class may change the address.
        for (const auto& [window, name] : names)
            if (static_cast<const IUIScreenController*>(window) == screen) return name;
        return "?";
    }

    UIFrame* frame = nullptr;
    Journal journal;
    std::map<TestWindow*, std::string> names;
};

}  // namespace Vantor::UIFramework::Testing

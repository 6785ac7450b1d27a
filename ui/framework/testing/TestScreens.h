/*
 * Supplies screens whose behaviour a test can watch and steer. Recording wraps a controller and
 * appends the name of each hook it overrides to a journal, while ManualTransition holds a
 * completion until Finish is called. MakeScreen ties them together: it registers a template that
 * builds the object, then instantiates it and returns the controller. The journal is held by raw
 * pointer and must outlive the screens that write to it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/ui/UiRect.h"
#include "ui/framework/controllers/APanelController.h"
#include "ui/framework/controllers/AWindowController.h"
#include "ui/framework/transitions/ATransitionComponent.h"

// Tiny screens for the framework's tests: they write every hook into a shared journal.
namespace Vantor::UIFramework::Testing {

using Journal = std::vector<std::string>;

// Completes only when the test says so; Stop keeps the completion pending, as the fade does.
class ManualTransition : public ATransitionComponent {
public:
    void Animate(Engine::Transform* /*target*/, TransitionCallback callWhenFinished) override {
        // A completion still held from an earlier run is called before the new one is stored;
        // otherwise the assignment would drop it unanswered.
        Finish();
        pending_ = std::move(callWhenFinished);
    }
    void Stop(Engine::Transform* /*target*/) override {}
    bool IsRunning() const { return static_cast<bool>(pending_); }
    void Finish() {
        // pending_ is emptied before the call, so a completion may start this transition again
        // without losing the new callback, and a second Finish does nothing.
        if (TransitionCallback pending = std::exchange(pending_, nullptr)) pending();
    }

private:
    TransitionCallback pending_;
};

// Adds no settings, only a different type name, so a test can use properties of another type than
// the one TestWindow is built on.
struct OtherWindowProperties : WindowProperties {
    static constexpr std::string_view FullName = "Tests.OtherWindowProperties";
    std::string_view FullTypeName() const override { return FullName; }
};

struct TestWindowProperties : WindowProperties {
    static constexpr std::string_view FullName = "Tests.TestWindowProperties";
    std::string_view FullTypeName() const override { return FullName; }
};

// Sits on top of the controller class it is given, so the same recording works for windows and
// panels. Apart from HierarchyFixOnShow, the overrides replace the base's hook without calling it.
template <class Base>
class Recording : public Base {
public:
    Journal* journal = nullptr;

protected:
    void AddListeners() override { Write("AddListeners"); }
    void RemoveListeners() override { Write("RemoveListeners"); }
    void OnPropertiesSet() override { Write("OnPropertiesSet"); }
    void WhileHiding() override { Write("WhileHiding"); }
    void HierarchyFixOnShow() override {
        Write("HierarchyFixOnShow");
        Base::HierarchyFixOnShow();
    }
    void On_UIOpen() override { Write("On_UIOpen"); }
    void On_UIOpenAnimationCompleted() override { Write("On_UIOpenAnimationCompleted"); }
    void On_UIClose() override { Write("On_UIClose"); }

private:
    void Write(const char* hook) {
        // On an object named "A", opening adds "A.On_UIOpen". Without a journal the hook is
        // silently ignored.
        if (journal != nullptr) journal->push_back(std::string(this->GetGameObject()->Name()) + "." + hook);
    }
};

using TestWindow = Recording<AWindowController<TestWindowProperties>>;
using PlainWindow = Recording<AWindowController<>>;
using TestPanel = Recording<APanelController<>>;

// Registers a template `name`: a screen object with its controller and, when asked, manual in- and
// out-transitions.
template <class Screen>
void RegisterScreenTemplate(const std::string& name, Journal* journal = nullptr,
                            bool withTransitions = false) {
    // The name and the journal pointer are captured by value because the builder runs later, after
    // this function's arguments are gone.
    Engine::Templates::Register(name, [name, journal, withTransitions] {
        Engine::GameObject* object = Engine::GameObject::Create<Engine::UI::UiRect>(name);
        auto* screen = object->AddComponent<Screen>();
        screen->journal = journal;
        if (withTransitions) {
            // Two separate components let the opening and the closing each hold a completion of
            // their own.
            screen->SetAnimIn(object->AddComponent<ManualTransition>());
            screen->SetAnimOut(object->AddComponent<ManualTransition>());
        }
        return object;
    });
}

// A copy of that template; its creation hook runs with the journal in place.
template <class Screen>
Screen* MakeScreen(const std::string& name, Journal* journal = nullptr, bool withTransitions = false) {
    RegisterScreenTemplate<Screen>(name, journal, withTransitions);
    return Engine::Templates::Instantiate(name)->GetComponent<Screen>();
}

}  // namespace Vantor::UIFramework::Testing

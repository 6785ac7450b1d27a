#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "core/logging/AppLog.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UiRect.h"
#include "ui/independentui/IIndependentUI.h"
#include "ui/independentui/IIndependentUIProperties.h"

namespace UI::IndependentUI {

// Base of the independent pieces: each show moves the piece under the caller's parent, fills that
// parent and activates it; it stays there, also when hidden, until the next show. Its object needs a
// UiRect.
template <class TProps>
class AIndependentUIPanel : public Engine::Component, public IIndependentUI {
    static_assert(std::is_base_of_v<IIndependentUIProperties, TProps>, "TProps must be independent-UI properties");

public:
    // Throws std::invalid_argument for properties of another type (the caller's dispatch logs it).
    void Show(std::shared_ptr<IIndependentUIProperties> properties) override;
    void Hide() override;

    const std::shared_ptr<TProps>& Properties() const { return properties_; }
    Engine::UI::UiRect* RectTransform() const { return rectTransform_; }

protected:
    // The creation handler: an override calls the base first.
    void Awake() override { rectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform()); }

    virtual void OnShown() = 0;
    virtual void OnHidden() = 0;

private:
    std::shared_ptr<TProps> properties_;
    // The object's own transform: it lives as long as this component.
    Engine::UI::UiRect* rectTransform_ = nullptr;
};

template <class TProps>
void AIndependentUIPanel<TProps>::Show(std::shared_ptr<IIndependentUIProperties> properties) {
    if (properties == nullptr) {
        ::Common::AppLog::Error("Ignored show request without properties for " + Name(), "Show");
        return;
    }
    if (properties->CheckForAlreadyShown() && GetGameObject()->ActiveSelf()) {
        ::Common::AppLog::Error("Ignored show request. " + Name() + " is already shown!", "Show");
        return;
    }
    if (rectTransform_ == nullptr) rectTransform_ = dynamic_cast<Engine::UI::UiRect*>(GetTransform());
    auto typed = std::dynamic_pointer_cast<TProps>(std::move(properties));
    if (typed == nullptr) throw std::invalid_argument("Invalid cast: the properties shown on " + Name() + " are of another type");
    properties_ = std::move(typed);
    GetTransform()->SetParent(properties_->Parent(), true);
    if (auto* rect = rectTransform_) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    GetGameObject()->SetActive(true);
    OnShown();
}

template <class TProps>
void AIndependentUIPanel<TProps>::Hide() {
    GetGameObject()->SetActive(false);
    OnHidden();
}

}  // namespace UI::IndependentUI

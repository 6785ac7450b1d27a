/*
 * Turns typed text into a progress grant when a button is pressed. Start subscribes the handler,
 * which parses the field, updates the marker and, for a positive amount, dispatches ProgressEarned
 * with the item type and reasons set on the component.
 */
#include "ui/widgets/ProgressAdder.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "core/data/DiffInfo.h"
#include "core/data/ProgressSignalMeta.h"
#include "core/signals/Signals.h"
#include "core/signals/catalogue/EconomySignals.h"
#include "engine/numbers/NumberParse.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/InputField.h"
#include "ui/buttons/CustomButton.h"

namespace UI::Widgets {

void ProgressAdder::Start() {
    if (Buttons::CustomButton* button = addButton.Get())
        Subscribe(button->OnClick(), &ProgressAdder::OnAddPressed);
}

void ProgressAdder::OnAddPressed() {
    const Engine::UI::InputField* input = addInput.Get();
    // A missing field counts as invalid text: no amount, so no grant.
    const std::optional<int32_t> amount =
        input != nullptr ? Engine::Numbers::TryParseInt32(input->Text()) : std::nullopt;
    const bool valid = amount.has_value() && *amount > 0;
    // Set on each press, so a valid amount also hides an earlier marker.
    if (Engine::GameObject* marker = faultyInput.Get()) marker->SetActive(!valid);
    if (!valid) return;
    Vantor::Utils::Signals::Get<::Common::ProgressEarned>().Dispatch(
        std::make_shared<GameSystem::Data::ProgressSignalMeta>(itemType, *amount),
        std::make_shared<GameSystem::Data::DiffInfo>(diffReason, diffReasonAction));
}

}  // namespace UI::Widgets

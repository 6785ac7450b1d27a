/*
 * Registers with the interface dump a function that takes a generic component, casts it to the
 * image and formats one line from its getters, fill amount to two decimals. A component of another
 * class yields an empty optional, not text.
 */
#include "ui/framework/AdvancedImageDump.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/ui/UiDump.h"
#include "ui/framework/AdvancedImage.h"

namespace UI::Common {

void AdvancedImageDump::Register() {
    Engine::UI::UiDump::RegisterDescriber(
        "AdvancedImage", [](const Engine::Component& component) -> std::optional<std::string> {
            const auto* image = dynamic_cast<const AdvancedImage*>(&component);
            if (image == nullptr) return std::nullopt;
            return fmt::format("AdvancedImage({}, fill {:.2f}, {} vertices)",
                               Engine::ToString(image->GetType()), image->FillAmount(),
                               image->BuiltMesh().VertexCount());
        });
}

}  // namespace UI::Common

#include "tools/content_gen/ui/GameplayWindowLayoutWriter.h"

namespace ContentGen {

UI::Windows::Gameplay::GameplayWindowLayout BuildGameplayWindowLayout() {
    return {.topPanelHeight = 300.0f, .bottomPanelHeight = 200.0f};
}

}  // namespace ContentGen

#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine::UI

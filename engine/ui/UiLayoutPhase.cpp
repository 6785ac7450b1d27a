/*
 * Adds the interface's layout work to the frame loop during static initialisation, so no caller
 * has to register it.
 */
#include "engine/ui/UiLayoutPhase.h"

#include "engine/loop/FrameLoop.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace Engine::UI {

namespace {

// The comma expression lets the registering call run as an initializer; the stored value carries
// no information.
const bool registeredPhase = (FrameLoop::AddSystem(FramePhase::Layout, &UiLayoutPhase::Run), true);

}  // namespace

void UiLayoutPhase::Run() {
    UiRect::RefreshAll();
    Graphic::RebuildDirtyGraphics();
}

}  // namespace Engine::UI

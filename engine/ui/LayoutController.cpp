/*
 * Keeps a controller in the rebuilder's list only while it is enabled, and turns resizes into
 * requests for a layout pass.
 */
#include "engine/ui/LayoutController.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

LayoutController::~LayoutController() {
    // Returns at once when OnDisable has already unregistered it; otherwise the list would keep a
    // dangling pointer.
    LayoutRebuilder::Unregister(*this);
}

void LayoutController::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void LayoutController::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void LayoutController::OnRectResized() {
    LayoutRebuilder::MarkDirty();
}

void LayoutController::MarkDirty() {
    LayoutRebuilder::MarkDirty();
}

}  // namespace Engine::UI

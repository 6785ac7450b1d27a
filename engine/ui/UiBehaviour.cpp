/*
 * Carries interface notices to components: SendToSubtree walks the hierarchy, Send picks the
 * active and enabled behaviours of one object, and Deliver maps the notice to its hook.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/log/ExceptionLog.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Engine::UI {

// The catch sits around a single hook, so a throw ends that hook alone and the loops in Send and
// SendToSubtree go on.
void UiBehaviour::Deliver(UiNotice notice) {
    try {
        switch (notice) {
            case UiNotice::RectResized:
                OnRectResized();
                break;
            case UiNotice::CanvasGroupChanged:
                OnCanvasGroupChanged();
                break;
            case UiNotice::ParentChanged:
                OnParentChanged();
                break;
            case UiNotice::CanvasChanged:
                OnCanvasChanged();
                break;
        }
    } catch (...) {
        LogCurrentException();
    }
}

// Indexes are read again on each step: a hook may add or remove components and children.
void UiBehaviour::Send(const GameObject& object, UiNotice notice) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* behaviour = dynamic_cast<UiBehaviour*>(object.GetComponentAt(i));
        if (behaviour != nullptr && behaviour->IsActiveAndEnabled()) behaviour->Deliver(notice);
    }
}

// Parents hear before their children. An inactive object is still walked through; Send just finds
// no behaviour there to call.
void UiBehaviour::SendToSubtree(const Transform& root, UiNotice notice) {
    Send(*root.GetGameObject(), notice);
    for (size_t i = 0; i < root.ChildCount(); ++i) SendToSubtree(*root.GetChild(i), notice);
}

}  // namespace Engine::UI

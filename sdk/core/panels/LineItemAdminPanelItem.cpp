/*
 * Fills one panel line and copies its value. A token is masked before it is stored, so the label
 * and the clipboard both draw on the masked text.
 */
#include "sdk/core/panels/LineItemAdminPanelItem.h"

#include "engine/services/Clipboard.h"
#include "sdk/core/TokenMask.h"

namespace Kelmwick::DaduzidozURE::Core {

void LineItemAdminPanelItem::UpdateInfo(const std::string& title, const std::string& message, bool isToken) {
    holdsToken_ = holdsToken_ || isToken;
    id_ = holdsToken_ ? MaskToken(message) : message;
    idText_ = title + " : " + id_;
}

void LineItemAdminPanelItem::CopyButtonPressed() const {
    Engine::Clipboard::SetText(id_);
}

}  // namespace Kelmwick::DaduzidozURE::Core

#include "sdk/core/panels/LineItemAdminPanelItem.h"

#include "engine/services/Clipboard.h"
#include "engine/text/Utf.h"

namespace Kelmwick::DaduzidozURE::Core {

std::string LineItemAdminPanelItem::MaskToken(std::string_view token) {
    const size_t length = Engine::Text::Utf16Length(token);
    if (length <= 4) return std::string(kMask);
    return std::string(kMask) + Engine::Text::Utf16Substring(token, length - 4);
}

void LineItemAdminPanelItem::UpdateInfo(const std::string& title, const std::string& message, bool isToken) {
    id_ = isToken ? MaskToken(message) : message;
    idText_ = title + " : " + id_;
}

void LineItemAdminPanelItem::CopyButtonPressed() const { Engine::Clipboard::SetText(id_); }

}  // namespace Kelmwick::DaduzidozURE::Core

#pragma once

#include <string>

#include "sdk/core/panels/AdminPanelItem.h"

namespace Kelmwick::DaduzidozURE::Core {

// One "title : value" line of the admin panel with a copy button. A token is never kept, shown or
// copied in full: only its last four characters remain visible.
class LineItemAdminPanelItem final : public AdminPanelItem {
public:
    // `isToken`: the value is a secret (an access or push token), not an id. A line that has held a
    // token keeps masking whatever it is given later.
    void UpdateInfo(const std::string& title, const std::string& message, bool isToken = false);

    // The label text ("title : value").
    const std::string& IdText() const { return idText_; }
    // What the copy button puts on the clipboard.
    const std::string& Id() const { return id_; }
    // The copy button's press.
    void CopyButtonPressed() const;

private:
    std::string idText_;
    std::string id_;
    bool holdsToken_ = false;
};

}  // namespace Kelmwick::DaduzidozURE::Core

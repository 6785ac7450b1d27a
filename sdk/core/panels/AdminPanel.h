#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/WeakRef.h"
#include "sdk/core/panels/AdminPanelItem.h"
#include "sdk/core/panels/LineItemAdminPanelItem.h"

namespace Kelmwick::DaduzidozURE::Core {

// The SDK's debug panel: a list of "title : value" lines (ids of the services, A/B assignments) that
// the game's debug options open. Made from a template; RegisterDefaultTemplate builds the plain one.
class AdminPanel final : public Engine::Component {
public:
    static constexpr std::string_view kDefaultLineTemplate = "AdminPanelLineItem";

    // Set by the template's builder.
    Engine::WeakRef<Engine::Transform> adminPanelItemParent;
    std::string lineItemTemplate{kDefaultLineTemplate};
    Engine::WeakRef<Engine::GameObject> closeButton;

    void ShowPanel();
    // The close button's press: hides the panel.
    void CloseButtonPressed();
    bool IsShown() const;

    // Adds a line, or updates the line of that title (moving it to the index when one is given). The
    // value is shown as it is, unless the line was made for a token (AddAdminPanelTokenLine).
    LineItemAdminPanelItem* AddAdminPanelItemWithLineItem(const std::string& title,
                                                          const std::string& message,
                                                          std::optional<int> siblingIndex = std::nullopt);
    // A line whose value is a token: only its last four characters are shown or copied.
    LineItemAdminPanelItem* AddAdminPanelTokenLine(const std::string& title, const std::string& token,
                                                   std::optional<int> siblingIndex = std::nullopt);
    // An item made from the resource template at `path`; null, after a warning, when the template is
    // missing or has no item component.
    AdminPanelItem* AddAdminPanelItem(std::string_view path, std::optional<int> siblingIndex = std::nullopt);

    LineItemAdminPanelItem* FindLine(const std::string& title) const;
    // The labels of the lines in their order on the panel.
    std::vector<std::string> LineLabels() const;

    // Registers the plain panel under `name`, and its line under kDefaultLineTemplate, unless taken.
    static void RegisterDefaultTemplate(const std::string& name);

private:
    LineItemAdminPanelItem* AddLine(const std::string& title, const std::string& message, bool isToken,
                                    std::optional<int> siblingIndex);
    void Place(Engine::GameObject* item, std::optional<int> siblingIndex);

    std::map<std::string, Engine::WeakRef<LineItemAdminPanelItem>> adminPanelLineItems_;
};

}  // namespace Kelmwick::DaduzidozURE::Core

/*
 * Keeps one line per title on a debug panel. Both line calls go through AddLine, which updates the
 * line already held under that title, or instantiates a template, fills the new line and remembers
 * it in adminPanelLineItems_ by weak reference. The order on the panel lives in the children of
 * adminPanelItemParent, not in the map, so LineLabels walks the children. RegisterDefaultTemplate
 * supplies the plain panel and line templates, so it comes before a panel is made from them.
 */
#include "sdk/core/panels/AdminPanel.h"

#include "engine/log/Log.h"
#include "engine/objects/Templates.h"

namespace Kelmwick::DaduzidozURE::Core {

void AdminPanel::ShowPanel() {
    GetGameObject()->SetActive(true);
}

void AdminPanel::CloseButtonPressed() {
    GetGameObject()->SetActive(false);
}

bool AdminPanel::IsShown() const {
    return GetGameObject()->ActiveSelf();
}

LineItemAdminPanelItem* AdminPanel::AddAdminPanelItemWithLineItem(const std::string& title,
                                                                  const std::string& message,
                                                                  std::optional<int> siblingIndex) {
    return AddLine(title, message, false, siblingIndex);
}

LineItemAdminPanelItem* AdminPanel::AddAdminPanelTokenLine(const std::string& title, const std::string& token,
                                                           std::optional<int> siblingIndex) {
    return AddLine(title, token, true, siblingIndex);
}

LineItemAdminPanelItem* AdminPanel::AddLine(const std::string& title, const std::string& message,
                                            bool isToken, std::optional<int> siblingIndex) {
    // Without an index an updated line stays where it is, while a new one goes last.
    if (auto* existing = FindLine(title)) {
        existing->UpdateInfo(title, message, isToken);
        if (siblingIndex) existing->GetTransform()->SetSiblingIndex(*siblingIndex);
        return existing;
    }
    auto* item = AddAdminPanelItem(lineItemTemplate, siblingIndex);
    // lineItemTemplate may name a template whose item is of another type, so the cast is checked.
    // A null item stays null through the cast.
    auto* line = dynamic_cast<LineItemAdminPanelItem*>(item);
    if (line == nullptr) {
        // Only an item of the wrong type is warned about and destroyed here: it already sits under
        // the panel's parent and would stay there as a stray child. A null item was warned about
        // in AddAdminPanelItem.
        if (item != nullptr) {
            Engine::Log::Warning(lineItemTemplate + " can't instantiate!");
            Engine::Destroy(item->GetGameObject());
        }
        return nullptr;
    }
    line->UpdateInfo(title, message, isToken);
    // Assignment through operator[] also replaces an entry whose weak reference no longer
    // resolves, for which FindLine gave null.
    adminPanelLineItems_[title] = line;
    return line;
}

AdminPanelItem* AdminPanel::AddAdminPanelItem(std::string_view path, std::optional<int> siblingIndex) {
    if (!Engine::Templates::Contains(path)) {
        Engine::Log::Warning(std::string(path) + " not found at Resources folder!");
        return nullptr;
    }
    Engine::InstantiateOptions options;
    // The parent is given at creation, so the sibling index in Place counts among the panel's
    // items.
    options.parent = adminPanelItemParent.Get();
    auto* object = Engine::Templates::Instantiate(path, options);
    auto* item = object->GetComponent<AdminPanelItem>();
    // A template can build an object without an item component; that object is destroyed so that a
    // refused call leaves nothing on the panel.
    if (item == nullptr) {
        Engine::Log::Warning(std::string(path) + " can't instantiate!");
        Engine::Destroy(object);
        return nullptr;
    }
    Place(object, siblingIndex);
    return item;
}

void AdminPanel::Place(Engine::GameObject* item, std::optional<int> siblingIndex) {
    if (siblingIndex)
        item->GetTransform()->SetSiblingIndex(*siblingIndex);
    else
        item->GetTransform()->SetAsLastSibling();
}

LineItemAdminPanelItem* AdminPanel::FindLine(const std::string& title) const {
    const auto it = adminPanelLineItems_.find(title);
    // Null both for a title never added and for a line whose object is gone, so AddLine makes a
    // new line in either case.
    return it != adminPanelLineItems_.end() ? it->second.Get() : nullptr;
}

std::vector<std::string> AdminPanel::LineLabels() const {
    std::vector<std::string> labels;
    const auto* parent = adminPanelItemParent.Get();
    if (parent == nullptr) return labels;
    // Children without a line component, such as other items added by path, are skipped, so a
    // label's position can be lower than its sibling index.
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (auto* line = parent->GetChild(i)->GetGameObject()->GetComponent<LineItemAdminPanelItem>())
            labels.push_back(line->IdText());
    return labels;
}

void AdminPanel::RegisterDefaultTemplate(const std::string& name) {
    // Checked apart from the panel's name, so the line template is registered even when `name` is
    // empty or taken.
    if (!Engine::Templates::Contains(kDefaultLineTemplate)) {
        Engine::Templates::Register(std::string(kDefaultLineTemplate), [] {
            auto* line = Engine::GameObject::Create("LineItemAdminPanelItem");
            line->AddComponent<LineItemAdminPanelItem>();
            return line;
        });
    }
    if (name.empty() || Engine::Templates::Contains(name)) return;
    Engine::Templates::Register(name, [] {
        auto* root = Engine::GameObject::Create("AdminPanel");
        auto* content = Engine::GameObject::Create("Content", root->GetTransform());
        auto* close = Engine::GameObject::Create("CloseButton", root->GetTransform());
        auto* panel = root->AddComponent<AdminPanel>();
        // Lines go under Content, a sibling of the close button, so index 0 is the first line and
        // never the button.
        panel->adminPanelItemParent = content->GetTransform();
        panel->closeButton = close;
        return root;
    });
}

}  // namespace Kelmwick::DaduzidozURE::Core

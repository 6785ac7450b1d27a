#include "gameplay/map/MapController.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "gameplay/level/LevelDataSO.h"
#include "gameplay/map/SelectableItem.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "gameplay/tuning/RevovaZevuviRemoteConfig.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

using SaveSystem::RevovaZevuviSaveData;

bool MapController::SavedProgressIsVoid() {
    return (RevovaZevuviRemoteConfig::LiveGameplayActive && RevovaZevuviSaveData::CurrentMistakeCount <= 0) ||
           (RevovaZevuviRemoteConfig::TimedGameplayActive && RevovaZevuviSaveData::CurrentRemainingTime() <= 0.0f);
}

void MapController::Prepare(std::shared_ptr<const LevelSystem::LevelDataSO> levelData, Engine::Transform* itemsRoot) {
    ++prepareCount_;
    levelData_ = std::move(levelData);
    if (!levelData_) return;
    const bool progressIsVoid = SavedProgressIsVoid();
    for (const LevelSystem::LevelObjectData& object : levelData_->levelObjects) {
        bool found = false;
        if (progressIsVoid) {
            RevovaZevuviSaveData::RemoveSelectableItem(object.ID());
        } else if (const auto saved = RevovaZevuviSaveData::GetSelectableItem(object.ID())) {
            found = saved->isSelected;
        }
        auto* view = Engine::GameObject::Create(object.ID(), itemsRoot)->AddComponent<SelectableItem>();
        view->id = object.ID();
        view->isSelected = found;
        (found ? selectedItems_ : selectableItems_).emplace_back(view);
    }
}

void MapController::Dispose() {
    ++disposeCount_;
    for (auto* list : {&selectableItems_, &selectedItems_}) {
        for (SelectableItem* view : Alive(*list)) Engine::DestroyImmediate(view->GetGameObject());
        list->clear();
    }
    levelData_.reset();
    mapCompleted_ = false;
}

bool MapController::Find(std::string_view id) {
    SelectableItem* view = GetSelectableItem(id);
    if (view == nullptr) return false;
    std::erase_if(selectableItems_, [view](const Engine::WeakRef<SelectableItem>& ref) { return ref == view; });
    selectedItems_.emplace_back(view);
    view->isSelected = true;
    RevovaZevuviSaveData::SaveSelectableItem(view->id, true, true);
    OnUserDidCorrect.Invoke();
    if (selectableItems_.empty() && !mapCompleted_) {
        mapCompleted_ = true;
        OnMapCompleted.Invoke();
    }
    return true;
}

bool MapController::FindNext() {
    const std::vector<SelectableItem*> unfound = SelectableItems();
    return !unfound.empty() && Find(std::string(unfound.front()->id));
}

SelectableItem* MapController::GetSelectableItem(std::string_view itemId) const {
    for (SelectableItem* view : SelectableItems())
        if (view->id == itemId) return view;
    return nullptr;
}

std::vector<SelectableItem*> MapController::Alive(const ViewList& views) {
    std::vector<SelectableItem*> alive;
    for (const Engine::WeakRef<SelectableItem>& view : views)
        if (SelectableItem* item = view.Get()) alive.push_back(item);
    return alive;
}

}  // namespace GameSystem::RevovaZevuvi::MapSystem

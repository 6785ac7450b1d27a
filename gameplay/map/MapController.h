#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/WeakRef.h"

namespace GameSystem::LevelSystem {
struct LevelDataSO;
}

namespace GameSystem::RevovaZevuvi::MapSystem {

class SelectableItem;

// Stand-in of the map, driven by the level data: it restores the found flags, does a find's
// bookkeeping when told and records its calls (the tapping map replaces it).
class MapController : public Engine::Component {
public:
    Engine::Event<> OnReadyMap;
    Engine::Event<> OnUserDidCorrect;
    Engine::Event<> OnUserDidMistake;
    Engine::Event<> OnMapCompleted;

    void Initialize() { ++initializeCount_; }
    // Places one view per object under itemsRoot with its saved found flag; the saved progress is
    // void, and its records removed, when no mistakes or no time are left.
    void Prepare(std::shared_ptr<const LevelSystem::LevelDataSO> levelData, Engine::Transform* itemsRoot);
    void Dispose();

    // A new find of the object: saved, reported, and the map completed with the last one. False when
    // the id is not an unfound object of the map.
    bool Find(std::string_view id);
    // Finds the first unfound object, if any.
    bool FindNext();
    // A wrong tap that costs a mistake.
    void Mistake() { OnUserDidMistake.Invoke(); }

    // The unfound object with that id, or null.
    SelectableItem* GetSelectableItem(std::string_view itemId) const;

    int InitializeCount() const { return initializeCount_; }
    int PrepareCount() const { return prepareCount_; }
    int DisposeCount() const { return disposeCount_; }
    // The views still alive (a level torn down with its scene takes them along).
    std::vector<SelectableItem*> SelectableItems() const { return Alive(selectableItems_); }
    std::vector<SelectableItem*> SelectedItems() const { return Alive(selectedItems_); }

private:
    using ViewList = std::vector<Engine::WeakRef<SelectableItem>>;

    static bool SavedProgressIsVoid();
    static std::vector<SelectableItem*> Alive(const ViewList& views);

    std::shared_ptr<const LevelSystem::LevelDataSO> levelData_;
    ViewList selectableItems_;
    ViewList selectedItems_;
    bool mapCompleted_ = false;
    int initializeCount_ = 0;
    int prepareCount_ = 0;
    int disposeCount_ = 0;
};

}  // namespace GameSystem::RevovaZevuvi::MapSystem

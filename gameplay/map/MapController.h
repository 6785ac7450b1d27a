#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/audio/AudioEnum.h"
#include "core/containers/InsertionOrderedMap.h"
#include "core/data/gameplay/ObjectType.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/TemplateRef.h"
#include "engine/objects/WeakRef.h"
#include "gameplay/Forward.h"
#include "gameplay/map/SelectableItem.h"

namespace Engine {
struct PhysicsHit2D;
}  // namespace Engine

namespace GameSystem::Gameplay {
class SelectableItemPool;
}  // namespace GameSystem::Gameplay

namespace GameSystem::LevelSystem {
struct LevelDataSO;
}  // namespace GameSystem::LevelSystem

namespace GameSystem::RevovaZevuvi::MapSystem {

// The hidden objects of the running level: places them from a pool (leaving out the remotely hidden
// ones), turns each resolved tap into a find or a mistake, keeps the found and unfound lists, chooses
// the targets of hints, the finder and rockets, plays the found and not-found sounds and reports it
// all over the signal bus and through the four callbacks the running level subscribes to.
class MapController : public Engine::Component {
public:
    using ObjectCount = ::Common::InsertionOrderedMap<ObjectType, int32_t>;

    Engine::TemplateRef itemTemplate{std::string(SelectableItem::TemplateName)};

    // Input handed to the player; each new find; a mistake that costs one; the last object found.
    Engine::Event<> OnReadyMap;
    Engine::Event<> OnUserDidCorrect;
    Engine::Event<> OnUserDidMistake;
    Engine::Event<> OnMapCompleted;

    // Once: the layers, the pool of objects (kept under this object) and the banner listener.
    void Initialize();
    // Places the level's objects under itemsRoot with their saved flags (none when the saved progress
    // is void, which also removes the saved records) and listens for the level's signals.
    void Prepare(std::shared_ptr<const LevelSystem::LevelDataSO> levelData, Engine::Transform* itemsRoot);
    // Stops listening and gives every object back to the pool.
    void Dispose();

    // The first unfound object with exactly that id, or null.
    SelectableItem* GetSelectableItem(std::string_view itemId) const;
    // A remote hide entry ("Cat_7") names the object: the id's second part and its third read as a
    // number ("lvl_Cat_07"), ignoring case. An id without a numeric third part is not hidden (error line).
    bool IsSelectableItemHidden(std::string_view id) const;

    // The objects still alive (a level torn down with its scene takes them along): unfound in level
    // order; found, earlier finds first.
    std::vector<SelectableItem*> SelectableItems() const { return Alive(selectableItems_); }
    std::vector<SelectableItem*> SelectedItems() const { return Alive(selectedItems_); }
    float MapBottomMarginY() const { return mapBottomMarginY_; }
    float LastMistakeTime() const { return lastMistakeTime_; }

protected:
    void OnDestroy() override;

private:
    using ItemList = std::vector<Engine::WeakRef<SelectableItem>>;

    static constexpr float kBannerBottomMargin = -8.0f;
    static constexpr float kNoBannerBottomMargin = -2.0f;

    static std::vector<SelectableItem*> Alive(const ItemList& items);
    static bool SavedProgressIsVoid();

    void AddLevelListeners();
    void RemoveLevelListeners();
    void PlaceItems(Engine::Transform* itemsRoot);
    void DispatchTargetCounts() const;

    void OnInputClicked(std::span<const Engine::PhysicsHit2D> hits, int32_t count);
    void OnTutorialTap(std::span<const Engine::PhysicsHit2D> hits);
    SelectableItem* ItemHit(const Engine::PhysicsHit2D& hit) const;
    void TryMistake(Engine::Vector3 point);
    void OnItemSelected(SelectableItem* item);
    void PlaySelectedAudio(ObjectType type);
    void RunFinderCheck() const;
    void CheckMapCompleted();

    float DistanceToView(const SelectableItem& item) const;
    // On HintClicked and after a tutorial step's zoom.
    void ChooseHintTarget();
    void OnFinderRequested();
    void OnRocketRequested();
    void OnRocketWithPositionRequested(Engine::Vector3 position, Engine::Transform* source);
    void OnReadyToGameplay();
    void OnInputStateChanged(InputSystem::InputState state);
    void OnCameraPanTriggered();
    void OnCameraZoomTriggered();
    void OnTutorialStepUpdated(std::shared_ptr<TutorialSystem::TutorialStepData> step);
    void OnTutorialCompleted();
    void OnBannerStateUpdated(bool shown);

    int selectableLayer_ = -1;
    int mapLayer_ = -1;
    float lastMistakeTime_ = 0.0f;
    bool mapCompleted_ = false;
    bool finderUsing_ = false;
    std::shared_ptr<Gameplay::SelectableItemPool> selectableItemPool_;
    std::shared_ptr<const LevelSystem::LevelDataSO> levelData_;
    ItemList selectableItems_;
    ItemList selectedItems_;
    std::shared_ptr<ObjectCount> objectCount_ = std::make_shared<ObjectCount>();
    std::shared_ptr<TutorialSystem::TutorialStepData> tutorialStepData_;
    std::string tutorialTargetId_;
    int32_t selectableItemIndex_ = 0;
    float mapBottomMarginY_ = kBannerBottomMargin;
    std::optional<std::vector<std::string>> levelHideIndexes_;
    std::vector<Audio::AudioEnum> notFoundAudioKeys_;
    std::vector<Engine::ListenerToken> levelListeners_;
};

}  // namespace GameSystem::RevovaZevuvi::MapSystem

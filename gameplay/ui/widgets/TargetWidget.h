#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Forward.h"
#include "core/data/gameplay/ObjectType.h"
#include "engine/math/Color.h"
#include "gameplay/ui/widgets/WidgetBase.h"
#include "ui/Forward.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Canvas;
class TextLabel;
}  // namespace Engine::UI

namespace UI::Widgets {

// The found and total count of one target type: "<color=#RRGGBB>found</color>/total", then the completed
// view once all are found. Hidden in levels without the type; focused over a lost level.
class TargetWidget : public GameSystem::RevovaZevuvi::UI::WidgetBase {
public:
    static constexpr float CompletedPopSeconds = 0.3f;

    GameSystem::RevovaZevuvi::ObjectType targetObjectType{};
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::TextLabel* targetCountText = nullptr;
    Engine::Color targetSelectedColor{};
    Engine::GameObject* completedView = nullptr;
    Engine::GameObject* container = nullptr;

    // "TargetWidget_<Type>" with its canvas, "Container" holding "CountText" and "CompletedView".
    static TargetWidget* Build(Engine::Transform* parent, GameSystem::RevovaZevuvi::ObjectType type,
                               Engine::Color found);

    GameSystem::RevovaZevuvi::ObjectType TargetType() const { return targetObjectType; }
    bool IsTargetExist() const { return isTargetExist_; }
    int32_t TargetCount() const { return targetCount_; }
    int32_t TargetSelectedCount() const { return targetSelectedCount_; }

    void Initialize(::UI::ScreenId screenId) override;
    void Open() override;
    void Prepare() override;
    void Show() override;
    void Hide() override;

    // The part hidden during the level intro.
    void ShowContainer();
    void HideContainer();

private:
    void OnMapInitialized(
        std::shared_ptr<const ::Common::InsertionOrderedMap<GameSystem::RevovaZevuvi::ObjectType, int32_t>> counts);
    void OnTargetCountUpdated(GameSystem::RevovaZevuvi::ObjectType type, int32_t found);
    std::string CountText() const;
    void SetText();
    void RefreshTexts();
    void ShowCompleted();
    bool IsCompletedShown() const;

    int32_t targetCount_ = 0;
    int32_t targetSelectedCount_ = 0;
    bool isTargetExist_ = false;
};

}  // namespace UI::Widgets

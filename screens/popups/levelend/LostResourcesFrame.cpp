/*
 * Fills a row of up to three rewards, lives, seconds and hints, for one keep-playing tier.
 * SetFrame passes each container through Fill, which hides it or shows it with its amount, and
 * collects the shown ones in that fixed order. The collected list then decides the layout, so a
 * hidden reward leaves no gap: the next one moves up into its place.
 */
#include "screens/popups/levelend/LostResourcesFrame.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingRemoteData.h"
#include "gameplay/save/RevovaZevuviSaveData.h"

namespace UI::Popups::LevelFail {

namespace {

// Shows the container when the resource is in use and gives something; the label reads `format`.
bool Fill(Engine::GameObject* container, Engine::UI::TextLabel* label, bool inUse, int32_t amount,
          const char* format) {
    const bool shown = inUse && amount > 0;
    if (container != nullptr) container->SetActive(shown);
    if (shown && label != nullptr) label->SetText(fmt::format(fmt::runtime(format), amount));
    // False for a missing container too, so SetFrame can use what it collected without a null
    // check.
    return shown && container != nullptr;
}

}  // namespace

void LostResourcesFrame::SetFrame(const GameSystem::KeepPlaying::KeepPlayingRemoteData& tier) {
    using GameSystem::RevovaZevuvi::RevovaZevuviRemoteConfig;
    // The allowance less the mistakes already made: with 5 allowed and 3 made the label reads +2.
    // At zero or below Fill hides the container.
    const int32_t mistakes =
        GameSystem::KeepPlaying::KeepPlayingRemoteConfig::KeepPlayingMistakeCount.Get() -
        GameSystem::RevovaZevuvi::SaveSystem::RevovaZevuviSaveData::CurrentMistakeCount.Get();
    std::vector<Engine::GameObject*> shown;
    if (Fill(liveContainerGo.Get(), liveAmountText.Get(), RevovaZevuviRemoteConfig::LiveGameplayActive,
             mistakes, "+{0}"))
        shown.push_back(liveContainerGo.Get());
    if (Fill(timeContainerGo.Get(), timeAmountText.Get(), RevovaZevuviRemoteConfig::TimedGameplayActive,
             tier.time, "+{0}s"))
        shown.push_back(timeContainerGo.Get());
    if (Fill(hintContainerGo.Get(), hintAmountText.Get(),
             GameSystem::RevovaZevuvi::HintSystem::HintRemoteConfig::HintAvailable, tier.hint, "+{0}"))
        shown.push_back(hintContainerGo.Get());
    // With only time and hints shown, both go to the inner row. With all three, lives and time
    // take it and hints go to the outer one.
    constexpr size_t kInnerRowCount = 2;
    for (size_t i = 0; i < shown.size(); ++i) {
        Engine::Transform* row = i < kInnerRowCount ? innerLayout.Get() : outerLayout.Get();
        if (row != nullptr) shown[i]->GetTransform()->SetParent(row, false);
    }
}

}  // namespace UI::Popups::LevelFail

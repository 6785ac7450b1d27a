/*
 * Names the game's save records and remote-configuration classes as template arguments of
 * Engine::EnsureRegistered, so that registration rests on one explicit list and not on other code
 * happening to use a class first. One function holds the list; it takes no input, returns nothing
 * and keeps no state of its own. The calls are split by feature: player progress and gameplay come
 * first, then the advertising, notification, chest, offer and popup modules, where a save record
 * stands beside its configuration class if the module has both.
 */
#include "composition/save/GameSaveClasses.h"

#include "core/items/PlayerHealthRemoteConfigs.h"
#include "core/managers/RemoteConfig.h"
#include "core/save/GlobalSaveData.h"
#include "core/save/ProfileSaveData.h"
#include "core/tuning/RevovaZevuviRemoteConfig.h"
#include "economy/chests/ChestRemoteConfig.h"
#include "economy/chests/ChestSaveData.h"
#include "economy/offers/LimitedOfferRemoteConfig.h"
#include "economy/offers/LimitedOfferSaveData.h"
#include "economy/offers/NoAdsRemoteConfig.h"
#include "economy/offers/NoAdsSaveData.h"
#include "economy/purchasing/IAPManagerSaveData.h"
#include "economy/rewards/RewardPrioritiesRemoteConfig.h"
#include "engine/reflect/StaticClass.h"
#include "features/offers/BannerOfferRemoteConfig.h"
#include "features/profile/ProfileCreationSaveData.h"
#include "gameplay/addressables/AddressablesRemoteConfig.h"
#include "gameplay/combo/ComboRemoteConfig.h"
#include "gameplay/finder/FinderRemoteConfig.h"
#include "gameplay/finder/FinderSaveData.h"
#include "gameplay/hints/HintRemoteConfig.h"
#include "gameplay/hints/HintSaveData.h"
#include "gameplay/keepplaying/KeepPlayingRemoteConfig.h"
#include "gameplay/keepplaying/KeepPlayingSaveData.h"
#include "gameplay/level/endless/EndlessLevelSaveData.h"
#include "gameplay/level/endless/EndlessRemoteConfig.h"
#include "gameplay/level/sequential/SequentialLevelSaveData.h"
#include "gameplay/level/sequential/SequentialRemoteConfig.h"
#include "gameplay/rockets/RocketRemoteConfig.h"
#include "gameplay/save/RevovaZevuviSaveData.h"
#include "screens/popups/levelend/LevelFailRemoteConfig.h"
#include "screens/popups/levelend/LevelSuccessRemoteConfig.h"
#include "screens/popups/rating/NativeRateUsRemoteConfigs.h"
#include "screens/popups/rating/NativeRateUsSaveData.h"
#include "screens/popups/rating/PreratingPopupRemoteConfigs.h"
#include "sdk/binding/adbreak/AdBreakRemoteConfig.h"
#include "sdk/binding/adbreak/AdBreakSaveData.h"
#include "sdk/binding/ads/AdRemoteConfig.h"
#include "sdk/binding/ads/AdSaveData.h"
#include "sdk/binding/notification/NotificationPermissionRequestSaveData.h"
#include "sdk/binding/notification/NotificationRemoteConfigs.h"
#include "ui/forcedpopups/ForcedPopupRemoteConfig.h"

namespace GameSystem::SaveSystem {

// Nothing here checks that the list is complete: a new save record or configuration class that is
// left out still compiles, and shows up at run time as data that is not loaded or values that are
// not filled.
void RegisterGameSaveClasses() {
    // Save records alone. The configuration classes of the same features, such as hints,
    // keep-playing and the two level modes, follow in the next two calls.
    Engine::EnsureRegistered<GlobalSaveData, ProfileSaveData, Modules::ProfileCreate::ProfileCreationSaveData,
                             RevovaZevuvi::SaveSystem::RevovaZevuviSaveData,
                             LevelSystem::Sequential::SequentialLevelSaveData, LevelSystem::Endless::EndlessLevelSaveData,
                             KeepPlaying::KeepPlayingSaveData, RevovaZevuvi::HintSystem::HintSaveData,
                             RevovaZevuvi::FinderSystem::FinderSaveData>();
    // UIManager reads two of these directly: RemoteConfig for the build version that forces an
    // update, and PlayerHealthRemoteConfigs for the choice of popup after a failed level.
    Engine::EnsureRegistered<RemoteConfigNS::RemoteConfig, RevovaZevuvi::RevovaZevuviRemoteConfig,
                             RevovaZevuvi::HintSystem::HintRemoteConfig, Items::PlayerHealthRemoteConfigs,
                             LevelSystem::Sequential::SequentialRemoteConfig, LevelSystem::Endless::EndlessRemoteConfig,
                             KeepPlaying::KeepPlayingRemoteConfig, Addressable::AddressablesRemoteConfig>();
    // The finder's save record is in the first call; rockets, combos and forced popups have a
    // configuration class in this list but no save record.
    Engine::EnsureRegistered<RevovaZevuvi::FinderSystem::FinderRemoteConfig, RevovaZevuvi::RocketSystem::RocketRemoteConfig,
                             RevovaZevuvi::ComboSystem::ComboRemoteConfig, UI::ForcedPopupSystem::ForcedPopupRemoteConfig>();
    // From here on a module's save record and configuration class share a call where both exist,
    // so adding or removing a module touches one statement.
    Engine::EnsureRegistered<SDKBinding::Ads::AdSaveData, SDKBinding::Ads::AdRemoteConfig,
                             AdBreakSystem::AdBreakSaveData, AdBreakSystem::AdBreakRemoteConfig>();
    Engine::EnsureRegistered<SDKBinding::Notification::NotificationPermissionRequestSaveData,
                             SDKBinding::Notification::NotificationRemoteConfigs>();
    Engine::EnsureRegistered<ChestSystem::ChestSaveData, ChestSystem::ChestRemoteConfig>();
    Engine::EnsureRegistered<UI::RewardControllers::RewardPrioritiesRemoteConfig>();
    // A save record without a configuration class beside it, the reverse of the reward priorities
    // above.
    Engine::EnsureRegistered<Modules::InAppPurchasing::IAPManagerSaveData>();
    Engine::EnsureRegistered<Modules::BannerOfferSystem::BannerOfferRemoteConfig>();
    Engine::EnsureRegistered<Modules::LimitedOffer::LimitedOfferSaveData, Modules::LimitedOffer::LimitedOfferRemoteConfig>();
    Engine::EnsureRegistered<Modules::NoAds::NoAdsSaveData, Modules::NoAds::NoAdsRemoteConfig>();
    Engine::EnsureRegistered<UI::Popups::LevelFail::LevelFailRemoteConfig>();
    Engine::EnsureRegistered<UI::Popups::LevelSuccess::LevelSuccessRemoteConfig>();
    // Two configuration classes but one save record: the popup shown before the native rating has
    // no record of its own in this list.
    Engine::EnsureRegistered<UI::Popups::Rating::NativeRateUsSaveData, UI::Popups::Rating::NativeRateUsRemoteConfigs,
                             UI::Popups::Rating::PreratingPopupRemoteConfigs>();
}

}  // namespace GameSystem::SaveSystem

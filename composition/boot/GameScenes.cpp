/*
 * Builds the game's three scenes in code: each builder creates objects, adds components and fills
 * in the pointers between them. Register hands the builders to the scene manager under fixed
 * indexes, and the boot scene's loading component is given the indexes of the other two. The game
 * scene is the large one: it makes the application object with its managers as children, then
 * effects and audio, then the interface, which points back to the application object. Templates
 * are registered by name ahead of the objects that refer to them, so the order of statements
 * matters in most builders.
 */
#include "composition/boot/GameScenes.h"

#include <memory>

#include "composition/boot/LoadingScene.h"
#include "composition/boot/SDKSceneConnector.h"
#include "composition/managers/AppManager.h"
#include "composition/managers/PlayerHealthLivesStatus.h"
#include "composition/save/GameSaveClasses.h"
#include "composition/ui/UIManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioTable.h"
#include "core/delayedcall/MicroDelayedCallManager.h"
#include "core/localization/GlobalLocalizationParameters.h"
#include "core/save/SaveManagerHelper.h"
#include "core/time/TimeManagerHelper.h"
#include "economy/chests/ChestKinds.h"
#include "economy/chests/ChestManager.h"
#include "economy/currency/CurrencyPanelTemplate.h"
#include "economy/offers/BannerOfferManager.h"
#include "economy/offers/LimitedOfferManager.h"
#include "economy/offers/NoAdsManager.h"
#include "economy/purchasing/IAPManager.h"
#include "economy/purchasing/IAPPurchaseHandlerController.h"
#include "economy/rewards/RewardManager.h"
#include "economy/store/StoreArea.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "features/collections/CollectionManager.h"
#include "features/daily_reward/WeeklyDailyRewardManager.h"
#include "features/piggy_bank/PiggyBankManager.h"
#include "features/profile/ProfileCreationManager.h"
#include "features/progress/ProgressManager.h"
#include "features/progressive_event/ProgressiveEventManager.h"
#include "features/tournament/TournamentManager.h"
#include "features/wheel/WheelManager.h"
#include "gameplay/addressables/AddressablesManager.h"
#include "gameplay/combo/ComboTemplates.h"
#include "gameplay/effects/ParticleTemplates.h"
#include "gameplay/effects/VFXManager.h"
#include "gameplay/hints/HintManager.h"
#include "gameplay/keepplaying/KeepPlayingManager.h"
#include "gameplay/level/endless/EndlessLevelController.h"
#include "gameplay/level/framework/LevelManager.h"
#include "gameplay/level/sequential/SequentialLevelController.h"
#include "gameplay/lives/PlayerHealthManager.h"
#include "gameplay/manager/GameplayManager.h"
#include "gameplay/rockets/RocketTemplates.h"
#include "gameplay/tutorial/TutorialManager.h"
#include "gameplay/tutorial/TutorialPanelController.h"
#include "gameplay/ui/rewardclaim/RewardClaimPopupTemplate.h"
#include "gameplay/ui/widgets/HintUIItemTemplate.h"
#include "gameplay/ui/window/GameplayWindowTemplate.h"
#include "gameplay/unlock/UnlockManager.h"
#include "screens/chest/OpeningChestPopupTemplate.h"
#include "screens/menu/HomeTemplates.h"
#include "screens/menu/LoadingWindowTemplate.h"
#include "screens/menu/MainMenuTemplates.h"
#include "screens/placeholders/PlaceholderTemplates.h"
#include "screens/popups/GenericPopupTemplates.h"
#include "screens/popups/levelend/BannerOfferUITemplate.h"
#include "screens/popups/offers/LimitedOfferPopupEnforcer.h"
#include "screens/popups/levelend/FinishFailExitPopupsTemplate.h"
#include "screens/popups/levelend/FinishFailPopupTemplate.h"
#include "screens/popups/levelend/LevelSuccessPopupTemplate.h"
#include "screens/popups/offers/OfferPopupTemplates.h"
#include "screens/popups/rating/PreratingPopupTemplate.h"
#include "screens/popups/settings/SettingsPopupTemplates.h"
#include "screens/popups/shared/SharedPopupTemplates.h"
#include "screens/popups/shared/UpdateRequiredPopupTemplate.h"
#include "screens/popups/store/PurchaseStatusPopupTemplates.h"
#include "screens/store/StoreTemplates.h"
#include "sdk/binding/adbreak/AdBreakManager.h"
#include "sdk/binding/adbreak/AdBreakPopupTemplate.h"
#include "sdk/binding/notification/NotificationPermissionRequestPopupTemplate.h"
#include "sdk/binding/ads/AdManager.h"
#include "sdk/binding/notification/NotificationManager.h"
#include "sdk/core/SdkScene.h"
#include "ui/forcedpopups/ForcedPopupManager.h"
#include "ui/framework/AdvancedImage.h"
#include "ui/framework/UIFrameTemplate.h"
#include "ui/framework/UISettings.h"
#include "ui/generic_utilities/DynamicSettings.h"
#include "ui/menuqueue/MenuProcessQueueManager.h"
#include "ui/widgetlibrary/ProgressWidgetTemplates.h"

namespace Startup {

namespace {

using Engine::GameObject;

// A manager as a child object of the application object: registered ones are reached by both manager passes.
template <class T>
T* AddManager(GameObject* appObject, const char* name) {
    // The new component is returned so that a caller can store it in a field of the application
    // object or set its fields in the same statement. Children are added in call order, which the
    // ordering notes in BuildGameScene depend on.
    return GameObject::Create(name, appObject->GetTransform())->AddComponent<T>();
}

}  // namespace

// Passes function pointers only; no object is made here. BootTest::StartGame registers the game
// index a second time with a builder that calls BuildGameScene and then adds its own objects, so
// that builder has to stay usable as a plain function.
void GameScenes::Register() {
    Engine::SceneManager::Register(kBootSceneIndex, "Boot", &GameScenes::BuildBootScene);
    Engine::SceneManager::Register(kSdkSceneIndex, "SDK", &GameScenes::BuildSdkScene);
    Engine::SceneManager::Register(kGameSceneIndex, "Game", &GameScenes::BuildGameScene);
}

// One root object holds both the loading component and the canvas, and the text and the bar are
// its children. The scene argument is unused because the objects are created without naming a
// scene.
void GameScenes::BuildBootScene(Engine::Scene) {
    // The log texts of the three builders spell their numbers out, so they do not follow a change
    // of the index constants.
    Engine::Log::Info("Scene 0 (Boot) built");
    GameObject* root = GameObject::Create("LoadingScene");
    // The component is added before the views it points to exist. Code running inside this
    // AddComponent finds the fields below still unset.
    auto* loading = root->AddComponent<LoadingScene>();
    loading->canvas = root->AddComponent<Engine::UI::Canvas>();
    loading->percentageText = GameObject::Create("PercentageText", root->GetTransform())->AddComponent<Engine::UI::TextLabel>();
    // Text and bar start at the same point, 0% and a fill of 0.0, so they agree before any
    // progress is reported.
    loading->percentageText->SetText("0%");
    loading->filledImage = GameObject::Create("FilledImage", root->GetTransform())->AddComponent<UI::Common::AdvancedImage>();
    loading->filledImage->SetFillAmount(0.0f);
    // The loading component learns the other two indexes through these fields, so the values used
    // for loading and for registering come from the same constants.
    loading->sdkSceneIndex = kSdkSceneIndex;
    loading->gameSceneIndex = kGameSceneIndex;
}

// The only builder that uses its scene argument, which it forwards to the SDK's own builder.
void GameScenes::BuildSdkScene(Engine::Scene scene) {
    Engine::Log::Info("Scene 1 (SDK) built");
    // The save classes are registered before any object of this scene is created, so they are
    // already known to whatever the SDK build sets up.
    GameSystem::SaveSystem::RegisterGameSaveClasses();
    Kelmwick::DaduzidozURE::Core::SdkScene::Build(scene);
    GameObject::Create("SDKSceneConnector")->AddComponent<SDKBinding::SDKScene::SDKSceneConnector>();
}

// Works in stages that lean on each other: helper objects, run-time view templates, the
// application object and its managers, effects and audio, screen templates, and last the
// interface. A new manager belongs in the middle stage, after the managers it registers with.
void GameScenes::BuildGameScene(Engine::Scene) {
    Engine::Log::Info("Scene 2 (Game) built");
    GameObject::Create("SaveManagerHelper")->AddComponent<GameSystem::SaveSystem::SaveManagerHelper>();
    GameObject::Create("MicroDelayedCallManager")->AddComponent<Utils::MicroDelayedCall::MicroDelayedCallManager>();
    GameObject::Create("TimeManagerHelper")->AddComponent<Common::TimeManagerHelper>();
    GameObject::Create("GlobalLocalizationParameters")->AddComponent<Common::Localization::GlobalLocalizationParameters>();

    // The views the level creates at run time, by the visual settings' template names.
    GameSystem::RevovaZevuvi::RocketSystem::RocketTemplates::Register();
    GameSystem::RevovaZevuvi::ComboVisualSystem::ComboTemplates::Register();
    UI::Widgets::HintUIItemTemplate::Register();

    // A root object, created before the managers because AddManager parents each of them to its
    // transform.
    GameObject* appObject = GameObject::Create("AppManager");
    auto* app = appObject->AddComponent<GameSystem::Managers::AppManager>();
    // Sits on the application object itself, unlike the managers, which each get a child object.
    appObject->AddComponent<Kelmwick::Utility::GenericUtilities::DynamicSettings>();
    // Returns with the whole level tree built, which makes it the first child of the application
    // object, ahead of the managers added below.
    app->gameplayManager = BuildLevelSystem(appObject->GetTransform());
    AddManager<GameSystem::Managers::PlayerHealthManager>(appObject, "PlayerHealthManager");
    // Hears a continue request before the application object does (its execution order comes first).
    AddManager<GameSystem::KeepPlaying::KeepPlayingManager>(appObject, "KeepPlayingManager");
    AddManager<GameSystem::UnlockSystem::UnlockManager>(appObject, "UnlockManager");
    // After the unlock manager: registers its two controllers with it in the remote pass.
    AddManager<SDKBinding::Ads::AdManager>(appObject, "AdManager");
    AddManager<GameSystem::AdBreakSystem::AdBreakManager>(appObject, "AdBreakManager");
    AddManager<SDKBinding::Notification::NotificationManager>(appObject, "NotificationManager");
    // After the unlock manager: the hint manager registers its unlockable when the managers initialise.
    AddManager<GameSystem::RevovaZevuvi::HintSystem::HintManager>(appObject, "HintManager");
    // Before the first level is prepared: a pending tutorial clears the level's saved finds on waking.
    AddManager<GameSystem::RevovaZevuvi::TutorialSystem::TutorialManager>(appObject, "TutorialManager");
    AddManager<Addressable::AddressablesManager>(appObject, "AddressablesManager");
    // Where the application object has a field for a manager, the returned pointer is stored in
    // it. Managers added without an assignment are linked to it only as children.
    app->progressiveEventManager =
        AddManager<GameSystem::Modules::ProgressiveEvent::ProgressiveEventManager>(appObject, "ProgressiveEventManager");
    app->piggyBankManager = AddManager<GameSystem::Modules::PiggyBank::PiggyBankManager>(appObject, "PiggyBankManager");
    AddManager<GameSystem::Modules::DailyReward::WeeklyDailyRewardManager>(appObject, "WeeklyDailyRewardManager");
    AddManager<GameSystem::Modules::Wheel::WheelManager>(appObject, "WheelManager");
    AddManager<GameSystem::Modules::Tournament::TournamentManager>(appObject, "TournamentManager");
    app->profileCreationManager =
        AddManager<GameSystem::Modules::ProfileCreate::ProfileCreationManager>(appObject, "ProfileCreationManager");
    AddManager<GameSystem::RevovaZevuvi::ProgressSystem::ProgressManager>(appObject, "ProgressManager");
    app->collectionManager =
        AddManager<GameSystem::RevovaZevuvi::CollectionSystem::CollectionManager>(appObject, "CollectionManager");
    AddManager<GameSystem::Modules::BannerOfferSystem::BannerOfferManager>(appObject, "BannerOfferManager");
    AddManager<GameSystem::Modules::InAppPurchasing::IAPManager>(appObject, "IAPManager");
    // Written out in full, but the result has the same shape as AddManager gives: a child of the
    // application object with one component.
    GameObject::Create("IAPPurchaseHandlerController", appObject->GetTransform())
        ->AddComponent<GameSystem::Modules::InAppPurchasing::IAPPurchaseHandlerController>();
    AddManager<GameSystem::Modules::NoAds::NoAdsManager>(appObject, "NoAdsManager");
    AddManager<GameSystem::Modules::LimitedOffer::LimitedOfferManager>(appObject, "LimitedOfferManager");
    // The right side of an assignment is evaluated first, so the chest kinds are made before the
    // manager's object exists. They are stored only after AddComponent has returned, so code
    // running inside it does not see them yet.
    AddManager<GameSystem::ChestSystem::ChestManager>(appObject, "ChestManager")->chests =
        GameSystem::ChestSystem::ChestKinds::Load()->MakeKinds();

    BuildEffects();
    Audio::AudioManager::Create(*Audio::AudioTable::Load());

    // Has to come before the interface objects: the UI manager's template list below holds a name,
    // not an object, and windows are opened by name too. The returned placeholder names are not
    // needed here.
    RegisterScreenTemplates();
    GameObject* uiObject = GameObject::Create("UIManager");
    auto* ui = uiObject->AddComponent<UI::UIManager>();
    // The interface is a root object of its own, not a child of the application object, so the
    // link between the two trees is made by hand.
    ui->appManager = app;
    ui->defaultUISettings = Vantor::UIFramework::UISettings::Load();
    ui->independentUITemplates = {
        Engine::TemplateRef(std::string(UI::Popups::Store::StoreArea::TemplateName))};
    // Shares the UI manager's object instead of getting a child of the application object like the
    // managers above.
    uiObject->AddComponent<UI::RewardSystem::RewardManager>();
    // AppStateChanged reaches the UI manager, then the queue, then the forced popups (their execution
    // orders): the menu is rebuilt before a queued popup opens.
    GameObject::Create("MenuProcessQueueManager")->AddComponent<UI::MenuProcessQueueSystem::MenuProcessQueueManager>();
    GameObject::Create("ForcedPopupManager")->AddComponent<UI::ForcedPopupSystem::ForcedPopupManager>();
    GameObject::Create("LimitedOfferPopupEnforcer")->AddComponent<UI::Popups::LimitedOffer::LimitedOfferPopupEnforcer>();
    BuildGameplayUI(uiObject->GetTransform());
}

// Depends on no object of the game scene: the raycast benchmark calls it alone and then creates
// the frame from the UI settings. Keep it that way when adding a template.
std::vector<std::string> GameScenes::RegisterScreenTemplates() {
    Vantor::UIFramework::UIFrameTemplate::Register();
    // Placeholders are registered ahead of the screens below, so for a name used by both, the
    // screen's registration is the later one.
    std::vector<std::string> placeholders = UI::Placeholders::PlaceholderTemplates::Register();
    UI::Windows::Gameplay::GameplayWindowTemplate::Register();
    GameSystem::RevovaZevuvi::UI::RewardClaimPopupTemplate::Register();
    GameSystem::AdBreakSystem::AdBreakPopupTemplate::Register();
    SDKBinding::Notification::NotificationPermissionRequestPopupTemplate::Register();
    UI::Popups::Rating::PreratingPopupTemplate::Register();
    UI::Popups::Offers::OfferPopupTemplates::Register();
    UI::Popups::Shared::SharedPopupTemplates::Register();
    // The one registration here that takes an argument. The panel is handed its lives status from
    // outside, and each call makes a new status object held by a shared pointer.
    UI::Currency::CurrencyPanelTemplate::Register(std::make_shared<GameSystem::Managers::PlayerHealthLivesStatus>());
    UI::Popups::Chest::OpeningChestPopupTemplate::Register();
    UI::Windows::MainMenu::MainMenuTemplates::Register();
    UI::Popups::GenericPopupTemplates::Register();
    UI::Popups::LevelFail::BannerOfferUITemplate::Register();
    UI::Popups::LevelFail::FinishFailPopupTemplate::Register();
    UI::Popups::LevelFail::FinishFailExitPopupsTemplate::Register();
    UI::Widgets::ProgressWidgetTemplates::Register();
    UI::Popups::LevelSuccess::LevelSuccessPopupTemplate::Register();
    UI::Windows::MainMenu::LoadingWindowTemplate::Register();
    UI::Popups::UpdateRequiredPopupTemplate::Register();
    UI::Popups::Settings::SettingsPopupTemplates::Register();
    UI::Windows::MainMenu::HomeTemplates::Register();
    UI::Popups::Store::PurchaseStatusPopupTemplates::Register();
    UI::Popups::Store::StoreTemplates::Register();
    // Holds just the names given by the placeholder registration, not those of every template
    // registered above.
    return placeholders;
}

// Parents the tutorial panel to the transform it is given, which BuildGameScene takes from the UI
// manager's object.
void GameScenes::BuildGameplayUI(Engine::Transform* uiRoot) {
    GameSystem::RevovaZevuvi::TutorialSystem::TutorialPanelController::BuildForScene(uiRoot);
}

// Particle templates are registered first, so they exist by the time the manager wakes at the end
// and builds its pools.
void GameScenes::BuildEffects() {
    GameSystem::VFXSystem::ParticleTemplates::Register();
    // Inactive until its template table is set: the manager builds its pools when it wakes.
    GameObject* effects = GameObject::Create("VFXManager");
    effects->SetActive(false);
    auto* manager = effects->AddComponent<GameSystem::VFXSystem::VFXManager>();
    // When no source loads, the manager keeps its default particleSource and is still activated
    // below.
    if (const auto source = GameSystem::VFXSystem::ParticleSource::Load()) manager->particleSource = *source;
    // Must stay the last step, since this is what wakes the manager; a field set after it would
    // come too late for the pools.
    effects->SetActive(true);
}

// Builds from the inside out under the given parent: GameplayManager holds LevelManager, which
// holds the two controllers. The gameplay object comes first as the parent, but its component is
// added last, once everything it relies on is in place.
GameSystem::Gameplay::GameplayManager* GameScenes::BuildLevelSystem(Engine::Transform* parent) {
    GameObject* gameplayObject = GameObject::Create("GameplayManager", parent);
    auto* levelManager =
        GameObject::Create("LevelManager", gameplayObject->GetTransform())->AddComponent<GameSystem::LevelSystem::LevelManager>();
    Engine::Transform* controllers = levelManager->GetTransform();
    // A braced list is evaluated left to right, so the sequential controller is built first and
    // the endless one second, and the level manager receives them in that same order. Both are
    // children of its own transform.
    levelManager->SetLevelControllerObjects(
        {GameSystem::LevelSystem::Sequential::SequentialLevelController::BuildForScene(controllers),
         GameObject::Create("EndlessLevelController", controllers)->AddComponent<GameSystem::LevelSystem::Endless::EndlessLevelController>()});
    auto* gameplay = gameplayObject->AddComponent<GameSystem::Gameplay::GameplayManager>();
    // The gameplay manager has no level manager until this call, so it comes before the pointer is
    // returned to the application object.
    gameplay->SetLevelManager(levelManager);
    return gameplay;
}

}  // namespace Startup

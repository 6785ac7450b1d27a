/*
 * Keeps a store layout, a product catalogue and a store platform in step, and turns the platform's
 * events into saved state and events for the game. The constructor builds the catalogue from the
 * default layout, then the platform over it, then the fetcher over both. A purchase leaves through
 * PurchaseProduct and returns as a platform event, which updates and saves the catalogue and the
 * sold counts before the final event goes out. The live layout is built on first use by
 * StoreInfo(), so code that reads storeInfo_ directly must call that first or check it. Prices run
 * one way, from catalogue to layout.
 */
#include "sdk/core/iap/IAPManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "sdk/core/DaduzidozURE.h"
#include "sdk/core/crashmonitoring/CrashMonitoringManager.h"
#include "sdk/core/iap/CurrencyConversionHandler.h"
#include "sdk/core/iap/DummyIAPPlatform.h"
#include "sdk/core/iap/IAPAdditionalProductFetcher.h"
#include "sdk/core/iap/IAPManagerSave.h"
#include "sdk/core/iap/IAPNoAdsSave.h"
#include "sdk/core/iap/IAPSaveData.h"
#include "sdk/core/iap/IAPStoreCatalog.h"
#include "sdk/core/iap/StoreDefaultConfig.h"
#include "sdk/core/iap/StoreLayout.h"
#include "sdk/core/modules/ModuleRegistry.h"
#include "sdk/core/remoteconfig/RemoteConfigManager.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/utilities/SDKLog.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {

namespace {

using SaveSystem::SaveManager;

// Without settings no module is looked up and the dummy is used. The catalogue pointer is only
// lent: the manager owns it.
std::unique_ptr<IAPPlatformBase> CreateInstalledPlatform(Engine::Component* monoHandler,
                                                         std::shared_ptr<Core::Settings> settings,
                                                         IAPStoreCatalog* catalog) {
    std::unique_ptr<IAPPlatformBase> platform;
    if (settings)
        platform = ModuleRegistry::Create<IAPPlatformBase>(
            ModuleRegistry::FindModuleClass<IAPPlatformBase>(ModuleType::IAP, *settings), monoHandler,
            settings, catalog);
    // Also reached when the registry creates nothing. The settings are moved only here, because
    // the attempt above had to leave them intact for this fallback.
    if (!platform) platform = std::make_unique<DummyIAPPlatform>(monoHandler, std::move(settings), catalog);
    return platform;
}

}  // namespace

IAPManager::IAPManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                       CrashMonitoring::CrashMonitoringManager* crashMonitoringManager)
    : IAPManager(monoHandler, std::move(settings), crashMonitoringManager, &CreateInstalledPlatform) {}

// The steps depend on each other: prices, catalogue, platform, fetcher, subscriptions. The early
// return leaves all of the pointers null, which is why the public methods check them.
IAPManager::IAPManager(Engine::Component* monoHandler, std::shared_ptr<Core::Settings> settings,
                       CrashMonitoring::CrashMonitoringManager* crashMonitoringManager,
                       const PlatformFactory& platform)
    : ManagerBase(monoHandler, std::move(settings)), crashMonitoringManager_(crashMonitoringManager) {
    InitializeTime = ManagerInitializeTime::InternetConnected;
    InitializeDelay = -1.0f;

    const auto defaultConfig = Engine::Resources::Load<StoreDefaultConfig>(DefaultConfigResource);
    if (!defaultConfig) {
        Engine::Log::Error(
            "Can't find StoreDefaultConfig file. Please check you have created the file using "
            "Assets/Create/Kelmwick/StoreDefaultConfig");
        OnInitializeFailed.Invoke();
        return;
    }
    defaultStoreInfo_ = defaultConfig->storeInfo;
    // Sorted and priced before anything copies it: the catalogue is built from this layout, and
    // StoreInfo() falls back to it as it stands.
    SortStoreInfo(defaultStoreInfo_);
    ApplyDefaultMetaPrices(defaultStoreInfo_);

    catalog_ =
        std::make_unique<IAPStoreCatalog>(defaultStoreInfo_, Settings ? Settings->IAPCatalogPassPhrase : "");
    // Items must be in the catalogue before they can be marked, since MarkPremiumProducts looks
    // each one up there. It also stands left of || so that it runs even when items were added; one
    // save then covers both changes.
    const bool added = catalog_->AddMissingItems(defaultStoreInfo_);
    if (MarkPremiumProducts(defaultStoreInfo_) || added) catalog_->Save();

    platform_ = platform(monoHandler, Settings, catalog_.get());
    // Decided by type, so a dummy handed in by a custom factory counts as well.
    isDummy_ = dynamic_cast<DummyIAPPlatform*>(platform_.get()) != nullptr;
    // On the dummy there is no converter, so GetExchangeRate gives 0 for currencies other than the
    // dollar.
    if (!isDummy_)
        currencyConversionHandler_ = std::make_unique<CurrencyConversionHandler>(MonoHandler, Settings);
    fetcher_ = std::make_unique<IAPAdditionalProductFetcher>(*this, *platform_, monoHandler);
    Subscribe();
}

// Defined here because unique_ptr needs the complete types that the header only declares. Members
// go in reverse order of declaration: the fetcher before the platform it was given, and the
// platform before the catalogue it was given.
IAPManager::~IAPManager() = default;

// Needs both platform_ and fetcher_, so it runs last in the constructor. The handlers can
// therefore use the catalogue and the fetcher without null checks.
void IAPManager::Subscribe() {
    auto& p = *platform_;
    p.OnInitializeResult.Add(this, &IAPManager::Platform_OnInitializeResult);
    p.OnPurchaseStarted.Add(this, &IAPManager::Platform_OnPurchaseStarted);
    p.OnProductPurchaseCompleted.Add(this, &IAPManager::Platform_OnProductPurchaseCompleted);
    p.OnProductPurchaseFailed.Add(this, &IAPManager::Platform_OnProductPurchaseFailed);
    p.OnPurchaseCancelled.Add(this, &IAPManager::Platform_OnPurchaseCancelled);
    p.OnDuplicatedPurchase.Add(this, &IAPManager::Platform_OnDuplicatedPurchase);
    p.OnProductDataUpdated.Add(this, &IAPManager::Platform_OnProductDataUpdated);
    p.OnProductAdded.Add(this, &IAPManager::Platform_OnProductAdded);
    p.OnProductRemoved.Add(this, &IAPManager::Platform_OnProductRemoved);
    fetcher_->OnFetchComplete.Add(this, &IAPManager::Fetcher_OnFetchComplete);
}

// ---- lifecycle ----

void IAPManager::Initialize(const DataCollection::UnifiedConsentStatus&, bool, Engine::DateTime) {
    SDKLog::Info("Initializing IAP Manager.", "Initialize");
    // Null when the constructor stopped at the missing default layout.
    if (!platform_) {
        SDKLog::Error("The IAP Manager has no store platform: the default store layout is missing.",
                      "Initialize");
        return;
    }
    platform_->Initialize();
    // A flag that is already set is kept. Otherwise recorded payments decide: one sale at 0.99
    // gives a total of 0.99 and sets it, while sales recorded at 0 for want of an exchange rate do
    // not.
    if (!IAPSaveData::Purchaser) IAPSaveData::Purchaser = IAPManagerSave::GetTotalPayment() > 0.0;
    SetPurchaserKey();
}

// Set once and never cleared, so IsRemoteConfigLoaded stays true from then on.
void IAPManager::OnRemoteConfigLoaded() {
    remoteConfigLoaded_ = true;
}

void IAPManager::OnApplicationPause(bool paused, bool hasPauseReason) {
    ManagerBase::OnApplicationPause(paused, hasPauseReason);
    if (platform_) platform_->OnApplicationPause(paused);
}

bool IAPManager::IsInitialized() const {
    return platform_ && platform_->IsInitialized();
}

bool IAPManager::IsRemoteConfigLoaded() const {
    if (remoteConfigLoaded_) return true;
    // Without the notification the remote config manager itself is asked; if there is none, that
    // counts as not loaded.
    const auto* remoteConfig = DaduzidozURE::RemoteConfig();
    return remoteConfig != nullptr && remoteConfig->IsLoadingCompleted;
}

// Runs at start and after each completed purchase, so crash reports carry the current flag. Crash
// monitoring is optional.
void IAPManager::SetPurchaserKey() {
    if (crashMonitoringManager_ != nullptr)
        crashMonitoringManager_->SetCustomKey(std::string(PurchaserCrashKey),
                                              IAPSaveData::Purchaser ? "True" : "False");
}

// ---- layout ----

const IAP::StoreInfo& IAPManager::StoreInfo() {
    // Once built, the layout is changed in place and never dropped, so callers get the same object
    // each time. Pointers to items inside it must not be kept across UpdateStoreInfo, which merges
    // and sorts the lists.
    if (storeInfo_) return *storeInfo_;
    const std::string cache = IAPManagerSave::StoreConfigCache;
    if (cache.empty()) {
        // The dollar prices were applied in the constructor. Catalogue prices come with the next
        // UpdateStoreItemMetas, such as the one after a successful platform start.
        storeInfo_ = defaultStoreInfo_;
        return *storeInfo_;
    }
    StoreInfoParse parsed = ParseStoreInfoText(cache);
    if (!parsed) {
        SDKLog::Error(
            fmt::format("Invalid deserialization from StoreConfigCache pref key. Json : {0}. Exception : {1}",
                        cache, parsed.error),
            "StoreInfo");
        // An unreadable cache is emptied and saved, so that the next start takes the default
        // layout directly and does not fail on the same text again.
        IAPManagerSave::StoreConfigCache = std::string();
        SaveManager::SaveClass<IAPManagerSave>();
        storeInfo_ = defaultStoreInfo_;
        return *storeInfo_;
    }
    // The cache holds no store prices: the dollar prices until the catalogue's are copied in.
    storeInfo_ = std::move(*parsed.storeInfo);
    ApplyDefaultMetaPrices(*storeInfo_);
    // Works on storeInfo_, so the parsed layout has to be assigned first. Items without a
    // catalogue product keep their dollar price.
    UpdateStoreItemMetas();
    return *storeInfo_;
}

// Returns a pointer into the live layout. Lists are searched in order, and a valid item wins over
// an earlier passive one: if the key is inactive in the first list and active in the second, the
// second is returned. If it is inactive in both, the result is the first with checkPassiveProducts
// and null without.
const StoreItemInfo* IAPManager::FindStoreItem(const std::string& key, bool checkPassiveProducts) {
    if (key.empty()) return nullptr;
    const StoreItemInfo* passive = nullptr;
    for (const auto& list : StoreInfo().storeItemLists)
        for (const auto& item : list.storeItems) {
            if (item.key != key) continue;
            if (item.isActive && InBetweenValidPeriod(item)) return &item;
            if (passive == nullptr) passive = &item;
        }
    return checkPassiveProducts ? passive : nullptr;
}

bool IAPManager::TryGetStoreItem(const std::string& key, StoreItemInfo& item, bool checkPassiveProducts) {
    const StoreItemInfo* found = FindStoreItem(key, checkPassiveProducts);
    if (found == nullptr) return false;
    // Copied, so the caller's item outlives later layout updates. On false the caller's item is
    // left untouched.
    item = *found;
    return true;
}

bool IAPManager::TryGetStoreItemsWithPlacement(const std::string& placement,
                                               std::vector<StoreItemInfo>& items, bool checkPassiveProducts) {
    const auto& lists = StoreInfo().storeItemLists;
    const auto list = FindByPlacement(lists, placement);
    // An unknown placement leaves the caller's vector as it was. A known one clears it first and
    // returns true even if no item passes the filter.
    if (list == lists.end()) return false;
    items.clear();
    for (const auto& item : list->storeItems)
        if (checkPassiveProducts || (item.isActive && InBetweenValidPeriod(item))) items.push_back(item);
    return true;
}

bool IAPManager::HasStock(const std::string& key) {
    const StoreItemInfo* item = FindStoreItem(key, false);
    if (item == nullptr) return false;
    if (item->itemType != ItemType::IAP || item->iapConfig.stockCount < 1) return true;
    // Sales are counted under the Android key on every platform, because that is the catalogue id
    // purchases complete with. With a stock of 3, two sales leave it available (3 > 2) and a third
    // ends it (3 > 3 is false); no record counts as 0.
    const auto sold = IAPManagerSave::TryGetIAPSaveData(item->iapConfig.androidKey);
    return item->iapConfig.stockCount > (sold ? sold->PurchasedCount : 0);
}

void IAPManager::UpdateStoreInfo(const Engine::Json& storeInfo, const std::string& updatedKeys,
                                 StoreInfoSource source) {
    // Only the source chosen in the settings may change the layout; updates from another source,
    // or without settings, are dropped silently.
    if (!Settings || source != Settings->StoreInfoSource) return;
    // Parsed into a separate value, so a failure leaves the live layout untouched.
    StoreInfoParse parsed = ParseStoreInfo(storeInfo);
    if (!parsed) {
        SDKLog::Error(
            fmt::format("Invalid StoreInfoConfig, the store layout is kept. Exception: {}", parsed.error),
            "UpdateStoreInfo");
        return;
    }
    StoreInfo();  // the live layout must exist before the new one folds into it
    MergeStoreInfo(*storeInfo_, std::move(*parsed.storeInfo));
    // The merge can disturb the order, and placements hand out their items in stored order.
    SortStoreInfo(*storeInfo_);
    UpdateCatalogueFromLayout();
    SaveLayout();
    // Raised last, so listeners read the merged layout, already saved, through StoreInfo().
    OnStoreInfoUpdated.Invoke(Engine::Text::Split(updatedKeys, ",", true));
}

void IAPManager::SaveLayout() {
    // Writes the whole live layout, not just the update; StoreInfo() reads this text at the next
    // start. storeInfo_ must hold a value here.
    IAPManagerSave::StoreConfigCache = Engine::ToJsonText(Engine::Json(*storeInfo_));
    SaveManager::SaveClass<IAPManagerSave>();
}

// Brings the catalogue in line with a changed layout: refreshes prices, marks premium products,
// then requests the products the catalogue lacks. Expects storeInfo_ to be built.
void IAPManager::UpdateCatalogueFromLayout() {
    if (!catalog_) return;
    SDKLog::Info("StoreInfo updated", "UpdateStoreInfo");
    UpdateStoreItemMetas();
    if (MarkPremiumProducts(*storeInfo_)) catalog_->Save();
    const bool onIPhone = Engine::Platform::IsIPhone();
    std::vector<IAPProductDefinition> missing;
    ForEachIAPItem(*storeInfo_, [&](const StoreItemInfo& item) {
        const IAPConfig& config = item.iapConfig;
        const auto sameId = [&](const IAPProductDefinition& definition) {
            return definition.id == config.androidKey;
        };
        // The same product may stand in several lists. One listed under two placements and absent
        // from the catalogue is requested once, because the second item finds it in `missing`.
        if (catalog_->FindProduct(config.androidKey) != nullptr ||
            std::any_of(missing.begin(), missing.end(), sameId))
            return;
        // The id stays the Android key on both platforms, since the catalogue is searched by it;
        // only the second field follows the platform.
        missing.push_back({config.androidKey, onIPhone ? config.iosKey : config.androidKey, item.productType,
                           item.premiumProvider, item.premiumProviderDuration});
    });
    if (missing.empty()) return;
    SDKLog::Info("Fetch products after IAPInfo update", "UpdateStoreInfo");
    FetchAdditionalProducts(missing);
}

// Marks in one direction only: a product keeps the flag even when its item later loses it. A
// second run over the same layout changes nothing and returns false, which spares the callers a
// save.
bool IAPManager::MarkPremiumProducts(IAP::StoreInfo& layout) {
    bool marked = false;
    ForEachIAPItem(layout, [&](const StoreItemInfo& item) {
        ProductInfo* product = catalog_->FindProduct(item.iapConfig.androidKey);
        if (product == nullptr || !item.premiumProvider || product->premiumProvider) return;
        product->premiumProvider = true;
        marked = true;
    });
    return marked;
}

void IAPManager::UpdateStoreItemMetas() {
    // A platform event can arrive before the layout is first read, and then there is nothing to
    // update.
    if (!storeInfo_ || !catalog_) return;
    ForEachIAPItem(*storeInfo_, [&](StoreItemInfo& item) {
        if (const ProductInfo* product = catalog_->FindProduct(item.iapConfig.androidKey))
            item.iapConfig.meta = product->meta;
    });
}

// ---- catalogue ----

ProductInfo* IAPManager::GetProductInfo(const std::string& id) {
    return catalog_ ? catalog_->FindProduct(id) : nullptr;
}

bool IAPManager::TryGetProductInfo(const std::string& id, ProductInfo*& product) {
    // Overwritten in both cases: on false the caller's pointer becomes null.
    product = GetProductInfo(id);
    return product != nullptr;
}

ProductInfo* IAPManager::GetProductInfoFromStoreId(const std::string& storeId) {
    return catalog_ ? catalog_->FindProductByStoreId(storeId) : nullptr;
}

bool IAPManager::IsProductPurchased(const std::string& id) {
    const ProductInfo* product = GetProductInfo(id);
    // An unknown product counts as not purchased.
    return product != nullptr && product->purchaseStatus == PurchaseStatus::Purchased;
}

bool IAPManager::IsPurchasableProduct(const std::string& id) const {
    return platform_ && platform_->IsPurchasableProduct(id);
}

bool IAPManager::IsFetchedProduct(const std::string& id) const {
    return platform_ && platform_->IsFetchedProduct(id);
}

void IAPManager::FetchAdditionalProducts(const std::vector<IAPProductDefinition>& definitions) {
    SDKLog::Info("Fetch additional products", "FetchAdditionalProducts");
    // Without a fetcher the request is dropped, with no event.
    if (fetcher_) fetcher_->AddProductDefinitions(definitions);
}

void IAPManager::FetchAdditionalProduct(const IAPProductDefinition& definition) {
    SDKLog::Info("Fetch additional product", "FetchAdditionalProduct");
    if (fetcher_) fetcher_->AddProductDefinitions({definition});
}

// ---- purchases ----

void IAPManager::PurchaseProduct(const std::string& productId, const std::string& purchaseScreen) {
    // One value is kept, so a completion is reported with the screen of the latest request.
    purchaseScreen_ = purchaseScreen;
    if (!IsInitialized()) {
        // Answered here too, so that a platform that never started still answers every request.
        OnPurchaseFailed.Invoke(productId, PurchaseFailureReason::IAPPlatformNotInitialized,
                                "IAP platform has not been initialized yet.");
        return;
    }
    // platform_ is not null here: IsInitialized checks that too.
    platform_->PurchaseProduct(productId);
}

double IAPManager::UsdPrice(const ProductMeta& meta) const {
    return CurrencyConversionHandler::ToUsd(meta.price, GetExchangeRate(meta.currencyCode));
}

// The dollar is answered before the converter is needed, in any letter case, so "USD" gives 1 even
// on the dummy platform. There "EUR" gives 0, and otherwise the converter is asked.
float IAPManager::GetExchangeRate(const std::string& currencyCode) const {
    if (Engine::Text::ToLowerAscii(currencyCode) == "usd") return 1.0f;
    if (!currencyConversionHandler_) return 0.0f;
    return currencyConversionHandler_->GetExchangeRate(currencyCode);
}

// ---- no-ads state ----

bool IAPManager::OwnsNoAds() const {
    return IAPNoAdsSave::IsNoAdsOwned;
}

void IAPManager::GrantNoAds() {
    // A repeated grant, such as a restored premium purchase, neither logs nor saves again.
    if (IAPNoAdsSave::IsNoAdsOwned) return;
    SDKLog::Info("No-ads state granted.", "GrantNoAds");
    IAPNoAdsSave::IsNoAdsOwned = true;
    SaveManager::SaveClass<IAPNoAdsSave>();
}

// ---- platform events ----

void IAPManager::UpdatePurchase(const std::string& productId, PurchaseStatus status,
                                const std::string& receipt) {
    // When the catalogue reports false, nothing is saved and no event is raised.
    if (!catalog_->UpdatePurchase(productId, status, receipt)) return;
    catalog_->Save();  // owned products are known at the next start, before the store answers
    OnPurchasesUpdated.Invoke();
}

void IAPManager::Platform_OnInitializeResult(bool success) {
    if (!success) {
        OnInitializeFailed.Invoke();
        return;
    }
    catalog_->Save();
    // Called for its effect: UpdateStoreItemMetas does nothing until the layout exists. Both come
    // before OnInitialized, so its listeners see store prices.
    StoreInfo();
    UpdateStoreItemMetas();
    OnInitialized.Invoke();
}

void IAPManager::Platform_OnPurchaseStarted(const std::string& productId) {
    SendPauseReason();
    OnPurchaseStarted.Invoke(productId);
}

void IAPManager::Platform_OnProductPurchaseCompleted(const PurchaseDiff& diff, bool isRestored) {
    // Points into the catalogue and is read until the last event below, so the product must stay
    // there while this handler and its listeners run.
    const ProductInfo* product = catalog_->FindProduct(diff.productId);
    if (product == nullptr) {
        SDKLog::Error(
            fmt::format("A purchase of {} completed, but the catalogue has no such product.", diff.productId),
            "OnProductPurchaseCompleted");
        // The request still gets an answer, but nothing is counted, saved or granted.
        OnPurchaseFailed.Invoke(diff.productId, PurchaseFailureReason::ProductUnavailable,
                                "Product was not found in the catalogue.");
        return;
    }
    catalog_->RecordPurchased(diff.productId);
    // Can raise OnPurchasesUpdated while the sold count, the purchaser flag and the no-ads state
    // are still the old ones. Listeners that need those must use OnPurchaseCompleted.
    UpdatePurchase(diff.productId, diff.purchaseStatus, diff.receipt);

    // Restored purchases are counted too. The dollar amount is fixed at the current rate; later
    // rates do not change it.
    IAPManagerSave::SoldIAPItem(diff.productId, UsdPrice(product->meta));
    // Set directly and not from the total, so a purchase whose price converts to 0 still makes a
    // purchaser.
    IAPSaveData::Purchaser = true;
    SetPurchaserKey();
    SaveManager::SaveClass<IAPManagerSave>();
    SaveManager::SaveClass<IAPSaveData>();
    if (product->premiumProvider) GrantNoAds();

    // Raised after all the local saves. Listeners get a clone, so they can keep or change it
    // without touching the catalogue.
    OnPurchaseCompleted.Invoke(diff.productId, product->Clone(),
                               Engine::ToJsonText(Engine::Json(diff.receiptRecord)), purchaseScreen_,
                               isRestored);
    // Comes after the event, so changes the listeners made to saved data can go along.
    if (Settings && Settings->IsActiveCloudSaveForAllSave) SaveManager::SaveAllClasses(false);
}

void IAPManager::Platform_OnProductPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                                  const std::string& message) {
    OnPurchaseFailed.Invoke(productId, reason, message);
}

void IAPManager::Platform_OnPurchaseCancelled(const std::string& productId) {
    // Clears the status and receipt. The game hears of it through OnPurchasesUpdated, not
    // OnPurchaseFailed; sold counts and the no-ads state stay.
    UpdatePurchase(productId, PurchaseStatus::None, std::string());
}

void IAPManager::Platform_OnDuplicatedPurchase(const PurchaseDiff& diff) {
    // Ownership is brought up to date, but SoldIAPItem is not called, so the count and the total
    // do not rise for the same purchase twice.
    UpdatePurchase(diff.productId, diff.purchaseStatus, diff.receipt);
    // The store charged nothing and delivers nothing: the purchase still needs its answer.
    OnPurchaseFailed.Invoke(diff.productId, PurchaseFailureReason::DuplicateTransaction,
                            "The product has already been purchased.");
}

void IAPManager::Platform_OnProductDataUpdated(bool availableToPurchase, const MetaDiff& diff) {
    // The layout holds copies of the prices, so a catalogue change has to be copied over.
    if (catalog_->UpdateProductData(diff.productId, availableToPurchase, diff.meta)) UpdateStoreItemMetas();
}

void IAPManager::Platform_OnProductAdded(const ProductInfo& product) {
    // A product already known is not replaced, which keeps its purchase state.
    if (catalog_->FindProduct(product.id) == nullptr) {
        StoreInfo();
        ProductInfo added = product;
        // The store knows nothing of the no-ads state: the layout and the fetch request do.
        ForEachIAPItem(*storeInfo_, [&](const StoreItemInfo& item) {
            if (item.iapConfig.androidKey == product.id && item.premiumProvider) added.premiumProvider = true;
        });
        // Covers products requested through FetchAdditionalProducts that no layout item names.
        for (const auto& definition : fetcher_->Fetching())
            if (definition.id == product.id && definition.premiumProvider) added.premiumProvider = true;
        catalog_->AddProduct(std::move(added));
        catalog_->Save();
    }
    UpdateStoreItemMetas();
}

void IAPManager::Platform_OnProductRemoved(const ProductInfo& product) {
    // Layout items of the removed product keep the price last copied to them.
    if (catalog_->RemoveProduct(product.id)) catalog_->Save();
}

void IAPManager::Fetcher_OnFetchComplete() {
    // Before the event, so listeners find the fetched prices in the layout.
    UpdateStoreItemMetas();
    OnAdditionalProductsFetched.Invoke();
}

}  // namespace Kelmwick::DaduzidozURE::Core::IAP

#include "sdk/core/iap/StoreLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonParse.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Clock.h"
#include "sdk/core/iap/StoreDefaultConfig.h"

namespace Kelmwick::DaduzidozURE::Core::IAP {
namespace {

class StoreLayoutTest : public Engine::Testing::EngineTest {};

template <class E>
struct SpellingCase {
    std::string text;
    E value;
};

template <class E>
void ExpectSpellings(const std::vector<SpellingCase<E>>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Engine::Json(c.text).get<E>(), c.value);
    }
}

TEST_F(StoreLayoutTest, EnumsReadEveryKnownSpellingAndWriteTheFirst) {
    ExpectSpellings<ItemType>({{"iap", ItemType::IAP},
                               {"IAP", ItemType::IAP},
                               {"Iap", ItemType::IAP},
                               {"iAP", ItemType::IAP},
                               {"currency", ItemType::Currency},
                               {"Currency", ItemType::Currency},
                               {"CURRENCY", ItemType::Currency},
                               {"rewarded", ItemType::Rewarded},
                               {"Rewarded", ItemType::Rewarded},
                               {"REWARDED", ItemType::Rewarded}});
    ExpectSpellings<SortType>({{"", SortType::None},
                               {"highPrice", SortType::HighToLowPrice},
                               {"HighPrice", SortType::HighToLowPrice},
                               {"high_price", SortType::HighToLowPrice},
                               {"highToLowPrice", SortType::HighToLowPrice},
                               {"HighToLowPrice", SortType::HighToLowPrice},
                               {"lowPrice", SortType::LowToHighPrice},
                               {"LowPrice", SortType::LowToHighPrice},
                               {"low_price", SortType::LowToHighPrice},
                               {"lowToHighPrice", SortType::LowToHighPrice},
                               {"LowToHighPrice", SortType::LowToHighPrice},
                               {"highSortNumber", SortType::HighToLowNumber},
                               {"HighSortNumber", SortType::HighToLowNumber},
                               {"highToLowNumber", SortType::HighToLowNumber},
                               {"HighToLowNumber", SortType::HighToLowNumber},
                               {"lowSortNumber", SortType::LowToHighNumber},
                               {"LowSortNumber", SortType::LowToHighNumber},
                               {"lowToHighNumber", SortType::LowToHighNumber},
                               {"LowToHighNumber", SortType::LowToHighNumber}});
    ExpectSpellings<RepeatType>({{"", RepeatType::None},
                                 {"hourly", RepeatType::Hourly},
                                 {"Hourly", RepeatType::Hourly},
                                 {"HOURLY", RepeatType::Hourly},
                                 {"daily", RepeatType::Daily},
                                 {"Daily", RepeatType::Daily},
                                 {"DAILY", RepeatType::Daily},
                                 {"weekly", RepeatType::Weekly},
                                 {"Weekly", RepeatType::Weekly},
                                 {"WEEKLY", RepeatType::Weekly}});
    ExpectSpellings<ProductType>({{"Consumable", ProductType::Consumable},
                                  {"consumable", ProductType::Consumable},
                                  {"NonConsumable", ProductType::NonConsumable},
                                  {"nonConsumable", ProductType::NonConsumable},
                                  {"non_consumable", ProductType::NonConsumable},
                                  {"Subscription", ProductType::Subscription},
                                  {"subscription", ProductType::Subscription}});

    EXPECT_EQ(Engine::Json(ItemType::Currency), "currency");
    EXPECT_EQ(Engine::Json(SortType::None), "");
    EXPECT_EQ(Engine::Json(SortType::LowToHighNumber), "lowSortNumber");
    EXPECT_EQ(Engine::Json(RepeatType::Weekly), "weekly");
    EXPECT_EQ(Engine::Json(ProductType::NonConsumable), "NonConsumable");
}

TEST_F(StoreLayoutTest, AnUnknownEnumTextRefusesTheWholeLayout) {
    const auto parsed = ParseStoreInfoText(
        R"({"storeItemLists":[{"placement":"gold","storeItems":[{"key":"a","itemType":"iap"},)"
        R"({"key":"b","itemType":"bundle"}]}]})");
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find("Cannot unmarshal type ItemType"), std::string::npos) << parsed.error;

    for (const char* text : {R"({"storeItemLists":[{"placement":"gold","sort":"cheapest"}]})",
                             R"({"storeItemLists":[{"placement":"gold","storeItems":[{"itemType":0}]}]})",
                             R"({"storeItemLists":"gold"})", "{not json"}) {
        SCOPED_TRACE(text);
        const auto refused = ParseStoreInfoText(text);
        EXPECT_FALSE(refused);
        EXPECT_FALSE(refused.error.empty());
    }
}

TEST_F(StoreLayoutTest, AbsentFieldsTakeTheirDefaultsAndRunTimeFieldsStayOutOfTheJson) {
    const auto parsed =
        ParseStoreInfoText(R"({"storeItemLists":[{"placement":"gold","storeItems":[{"key":"a"}]}]})");
    ASSERT_TRUE(parsed) << parsed.error;
    const StoreItemInfo& item = parsed.storeInfo->storeItemLists[0].storeItems[0];
    EXPECT_EQ(item.startTime, "01/01");
    EXPECT_EQ(item.endTime, "01/01");
    EXPECT_TRUE(item.isActive);
    EXPECT_FALSE(item.premiumProvider);

    StoreInfo info = *parsed.storeInfo;
    info.statusCode = 404;
    info.statusMsg = "gone";
    info.storeItemLists[0].storeItems[0].iapConfig.meta = ProductMeta{"Gold", "A pile", "EUR", 4.99f};
    info.storeItemLists[0].storeItems[0].premiumProvider = true;
    info.storeItemLists[0].storeItems[0].premiumProviderDuration = 30;
    const Engine::Json json = info;
    EXPECT_FALSE(json.contains("statusCode"));
    EXPECT_FALSE(json.contains("statusMsg"));
    EXPECT_FALSE(json["storeItemLists"][0]["storeItems"][0]["iapConfig"].contains("meta"));

    const auto reread = ParseStoreInfo(json);
    ASSERT_TRUE(reread);
    const StoreItemInfo& back = reread.storeInfo->storeItemLists[0].storeItems[0];
    EXPECT_TRUE(back.premiumProvider);
    EXPECT_EQ(back.premiumProviderDuration, 30);
    EXPECT_EQ(back.iapConfig.meta, ProductMeta{});
    EXPECT_EQ(reread.storeInfo->statusCode, 0);
}

TEST_F(StoreLayoutTest, TheShippedDefaultLayoutReadsBackAsWritten) {
    const auto asset = Engine::Resources::Load<StoreDefaultConfig>(StoreDefaultConfig::kResourceName);
    ASSERT_NE(asset, nullptr);
    const StoreInfo& info = asset->storeInfo;
    ASSERT_EQ(info.storeItemLists.size(), 4u);
    for (const auto& list : info.storeItemLists)
        for (const auto& item : list.storeItems) {
            EXPECT_EQ(item.iapConfig.androidKey, item.key);
            EXPECT_EQ(item.iapConfig.iosKey, item.key);
        }
    const Engine::Json json = info;
    const auto reread = ParseStoreInfo(json);
    ASSERT_TRUE(reread) << reread.error;
    EXPECT_EQ(*reread.storeInfo, info);
    EXPECT_EQ(log.Count(Engine::LogChannel::Error), 0u);
}

TEST_F(StoreLayoutTest, AStartOrEndThatIsNoDateOfThisYearIsLoggedWithTheItemKey) {
    EXPECT_TRUE(ParseDayMonth("29/02", 2024));
    EXPECT_FALSE(ParseDayMonth("29/02", 2025));
    for (const char* text : {"1/1", "32/01", "00/05", "10/13", "aa/bb", "01-01", ""})
        EXPECT_FALSE(ParseDayMonth(text, 2024)) << text;

    Engine::Clock::SetFake(Engine::DateTime(2025, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
    ASSERT_TRUE(ParseStoreInfoText(
        R"({"storeItemLists":[{"placement":"p","storeItems":[{"key":"leap","startTime":"29/02","endTime":"5/3"}]}]})"));
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Invalid start time \"29/02\" of store item \"leap\""));
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Invalid end time \"5/3\" of store item \"leap\""));
}

StoreItemInfo Item(std::string key, float price = 0, int sortNumber = 0) {
    StoreItemInfo item;
    item.key = std::move(key);
    item.iapConfig.androidKey = item.key;
    item.iapConfig.usdPrice = price;
    item.visualData.sortNumber = sortNumber;
    return item;
}

StoreInfo Layout(std::vector<StoreItemList> lists) {
    StoreInfo info;
    info.storeItemLists = std::move(lists);
    return info;
}

std::vector<std::string> Keys(const StoreItemList& list) {
    std::vector<std::string> keys;
    for (const auto& item : list.storeItems) keys.push_back(item.key);
    return keys;
}

TEST_F(StoreLayoutTest, SortingOrdersByTheListsKeyAndKeepsTheLayoutOrderOfTies) {
    struct Case {
        SortType sort;
        std::vector<std::string> expected;
    };
    // a and c tie on price, b and d tie on sort number.
    const std::vector<StoreItemInfo> items{Item("a", 2.99f, 3), Item("b", 0.99f, 1), Item("c", 2.99f, 2),
                                           Item("d", 9.99f, 1)};
    for (const auto& c : std::vector<Case>{{SortType::None, {"a", "b", "c", "d"}},
                                           {SortType::HighToLowPrice, {"d", "a", "c", "b"}},
                                           {SortType::LowToHighPrice, {"b", "a", "c", "d"}},
                                           {SortType::HighToLowNumber, {"a", "c", "b", "d"}},
                                           {SortType::LowToHighNumber, {"b", "d", "c", "a"}}}) {
        SCOPED_TRACE(static_cast<int>(c.sort));
        StoreInfo info = Layout({StoreItemList{items, "p", c.sort, 0}});
        SortStoreInfo(info);
        EXPECT_EQ(Keys(info.storeItemLists[0]), c.expected);
    }

    // Many equal keys: a comparator that is no strict order could scramble them (or worse).
    StoreItemList many{{}, "p", SortType::LowToHighPrice, 0};
    for (int i = 0; i < 64; ++i) many.storeItems.push_back(Item(std::to_string(i), 1.0f));
    StoreInfo info = Layout({many});
    SortStoreInfo(info);
    EXPECT_EQ(Keys(info.storeItemLists[0]), Keys(many));
}

TEST_F(StoreLayoutTest, TheValidPeriodRunsOverTheNewYearAndUnreadableBoundsAlwaysHold) {
    struct Case {
        std::string start, end;
        int year, month, day;
        bool valid;
    };
    for (const auto& c : std::vector<Case>{{"20/12", "05/01", 2024, 12, 25, true},
                                           {"20/12", "05/01", 2025, 1, 3, true},
                                           {"20/12", "05/01", 2025, 1, 10, false},
                                           {"20/12", "05/01", 2024, 12, 20, true},
                                           {"20/12", "05/01", 2025, 1, 5, true},
                                           {"01/03", "31/03", 2024, 3, 5, true},
                                           {"01/03", "31/03", 2024, 4, 1, false},
                                           {"01/03", "31/03", 2024, 2, 29, false},
                                           {"10/10", "10/10", 2024, 1, 1, true},
                                           {"29/02", "01/03", 2025, 7, 1, true},
                                           {"soon", "01/03", 2024, 7, 1, true}}) {
        SCOPED_TRACE(c.start + "-" + c.end + " on " + std::to_string(c.day) + "/" + std::to_string(c.month));
        StoreItemInfo item = Item("x");
        item.startTime = c.start;
        item.endTime = c.end;
        EXPECT_EQ(InBetweenValidPeriod(item, Engine::DateTime(c.year, c.month, c.day, 0, 0, 0)), c.valid);
    }

    Engine::Clock::SetFake(Engine::DateTime(2024, 12, 31, 23, 0, 0, Engine::DateTimeKind::Utc));
    StoreItemInfo item = Item("x");
    item.startTime = "20/12";
    item.endTime = "05/01";
    EXPECT_TRUE(InBetweenValidPeriod(item));
}

const StoreItemInfo* Find(const StoreInfo& info, std::string_view placement, std::string_view key) {
    for (const auto& list : info.storeItemLists)
        if (list.placement == placement)
            for (const auto& item : list.storeItems)
                if (item.key == key) return &item;
    return nullptr;
}

TEST_F(StoreLayoutTest, MergingKeepsEveryItemAndListInactivatesDroppedOnesAndAppendsNewOnes) {
    StoreInfo live = Layout({StoreItemList{{Item("a", 1), Item("b", 2)}, "bundles", SortType::None, 0},
                             StoreItemList{{Item("g", 1)}, "gold", SortType::None, 0}});
    StoreItemInfo cheaperB = Item("b", 0.49f);
    cheaperB.isActive = false;  // listed items are offered whatever the entry says
    StoreInfo incoming =
        Layout({StoreItemList{{cheaperB, Item("c", 5), Item("", 7)}, "bundles", SortType::LowToHighPrice, 2},
                StoreItemList{{Item("x", 1)}, "", SortType::None, 0},
                StoreItemList{{Item("o", 3)}, "offers", SortType::None, 0}});

    MergeStoreInfo(live, incoming);

    ASSERT_EQ(live.storeItemLists.size(), 3u);
    const StoreItemList& bundles = live.storeItemLists[0];
    EXPECT_EQ(Keys(bundles), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(bundles.sort, SortType::LowToHighPrice);
    EXPECT_EQ(bundles.collapsedStateBundleCount, 2);
    EXPECT_FALSE(bundles.storeItems[0].isActive);
    EXPECT_TRUE(bundles.storeItems[1].isActive);
    EXPECT_FLOAT_EQ(bundles.storeItems[1].iapConfig.usdPrice, 0.49f);
    EXPECT_EQ(bundles.storeItems[2].iapConfig.meta, (ProductMeta{"", "", "USD", 5}));
    EXPECT_FALSE(Find(live, "gold", "g")->isActive);
    EXPECT_EQ(live.storeItemLists[2].placement, "offers");
    EXPECT_EQ(Keys(live.storeItemLists[2]), std::vector<std::string>{"o"});
    EXPECT_TRUE(
        log.Contains(Engine::LogChannel::Error, "Placement cannot be null or empty in StoreInfoConfig."));

    MergeStoreInfo(live, Layout({StoreItemList{{Item("a", 1)}, "bundles", SortType::None, 0},
                                 StoreItemList{{Item("g", 1)}, "gold", SortType::None, 0}}));
    EXPECT_TRUE(Find(live, "bundles", "a")->isActive);
    EXPECT_FALSE(Find(live, "bundles", "b")->isActive);
    EXPECT_TRUE(Find(live, "gold", "g")->isActive);
    EXPECT_FALSE(Find(live, "offers", "o")->isActive);
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::IAP

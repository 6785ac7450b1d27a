/*
 * Exercises the name-based access to static fields, the copy and whitespace helpers, and the
 * parameter lists built for ad events. The field test registers a save class, finds it by simple
 * name, then writes and reads one of its fields through JSON. The ad event test pins the names,
 * order and value types of the lists, since it reads entries by position.
 */
#include "sdk/core/utilities/GenericUtilities.h"

#include <gtest/gtest.h>

#include "engine/core/Resettables.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/TestSaveClasses.h"
#include "sdk/core/utilities/analytics/Utils.h"

namespace Kelmwick::DaduzidozURE::Core::Utilities {
namespace {

using SaveSystem::Testing::ProgressSave;

TEST(GenericUtilitiesTest, StaticFieldsAreFoundByClassAndFieldName) {
    // The class has to be in the registry before a lookup by name can find it.
    Engine::EnsureRegistered<ProgressSave>();
    auto* type = GenericUtilities::GetClassType("ProgressSave");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->FullName(), "Tests.SaveStore.ProgressSave");
    EXPECT_EQ(GenericUtilities::GetClassType("NoSuchClass"), nullptr);
    const auto saveClasses = GenericUtilities::GetStaticTypesWithAttribute<SaveSystem::SaveDefinitionClassAttribute>();
    EXPECT_NE(std::find(saveClasses.begin(), saveClasses.end(), type), saveClasses.end());

    EXPECT_TRUE(GenericUtilities::SetStaticFieldWithReflection(*type, "Level", 12));
    EXPECT_EQ(GenericUtilities::GetStaticFieldWithReflection<int>(*type, "Level", -1), 12);
    Engine::LogCapture log;
    EXPECT_EQ(GenericUtilities::GetStaticFieldWithReflection<int>(*type, "Missing", -1), -1);
    EXPECT_TRUE(log.Contains(Engine::LogChannel::Error, "Couldn't found field : Missing in Tests.SaveStore.ProgressSave "
                                                        "returning default value : -1"));
    // The refused text must leave the field alone, so the next line still expects the 12 set
    // earlier.
    EXPECT_FALSE(GenericUtilities::SetStaticFieldWithReflection(*type, "Level", "twelve"));
    EXPECT_EQ(ProgressSave::Level, 12);
    // Resets the engine-wide state so that what this test changed does not reach the ones after
    // it.
    Engine::Resettables::ResetAll();
}

TEST(GenericUtilitiesTest, DeepCopiesAreIndependent) {
    std::vector<std::vector<int>> original{{1, 2}, {3}};
    auto copy = GenericUtilities::DeepCopy(original);
    // A copy sharing its inner vectors with the source would turn original[0][0] into 9 as well.
    copy[0][0] = 9;
    EXPECT_EQ(original[0][0], 1);
    // The literal is split after \x80 because the following "d" is a hex digit and would be read
    // as part of the escape. E3 80 80 is the ideographic space U+3000, removed along with the
    // ASCII blanks.
    EXPECT_EQ(GenericUtilities::RemoveWhitespace(" a\tb\nc\xE3\x80\x80" "d "), "abcd");
}

TEST(AdEventParametersTest, ListsCarryTheFieldsInOrderWithEmptyTextsForMissingValues) {
    Ads::AdErrorEvent error;
    error.AdErrorCode = -2;
    error.AdType = Ads::AdType::Rewarded;
    error.AdName = "finder";
    const auto errorList = Analytics::Utils::CreateAdErrorEventTuple(error);
    std::vector<std::string> names;
    for (const auto& p : errorList) names.push_back(p.name);
    // AdName was set above but has no entry of its own among these seven names.
    EXPECT_EQ(names, (std::vector<std::string>{"AdErrorCode", "Network", "AdType", "AdOrigin", "InstanceId",
                                               "InstanceName", "Screen"}));
    EXPECT_EQ(std::get<int64_t>(errorList[0].value), -2);
    // Network was not set, yet its entry stays in the list with an empty text, so later positions
    // do not shift.
    EXPECT_EQ(std::get<std::string>(errorList[1].value), "");
    EXPECT_EQ(std::get<std::string>(errorList[2].value), "Rewarded");

    Ads::AdSuccessEvent success;
    success.CpmCurrency = "usd";
    auto successList = Analytics::Utils::CreateAdSuccessEventTuple(success);
    ASSERT_EQ(successList.size(), 8u);
    EXPECT_EQ(successList[5].name, "Revenue");
    // Without a Cpm the revenue entry is still present, as a double of 0.0.
    EXPECT_EQ(std::get<double>(successList[5].value), 0.0);
    success.Cpm = 0.0125;
    successList = Analytics::Utils::CreateAdSuccessEventTuple(success);
    // Revenue carries the Cpm figure as it is: 0.0125 stays 0.0125, with no division by a
    // thousand.
    EXPECT_EQ(std::get<double>(successList[5].value), 0.0125);
    EXPECT_EQ(std::get<std::string>(successList[6].value), "usd");
    EXPECT_EQ(successList[7].name, "Screen");
}

}  // namespace
}  // namespace Kelmwick::DaduzidozURE::Core::Utilities

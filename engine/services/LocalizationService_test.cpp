/*
 * Checks the service against small term files written to temporary assets, then the shipped terms,
 * then FixRightToLeft by itself. The service reads its terms and picks its language at the first
 * query, so a test sets up the files, the locale and the preferences before that query.
 * Resettables::ResetAll stands for a new start, and the same service reference is used after it.
 * Events are observed by stepping frames, and errors and warnings through the captured log.
 */
#include "engine/services/LocalizationService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/io/Preferences.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/services/LocalizationRightToLeft.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TemporaryAssets.h"

namespace Engine {

namespace {

// The gaps are used by the tests: "fr" has no name, so its code is shown instead, and
// "Common/Level" has no "ar" text, so that lookup is missing. The "ar" text is in plain letters
// and digits so that its reversed form is easy to read.
constexpr const char* kTerms = R"({
  "languages": [{"code": "en", "name": "English", "rightToLeft": false}, {"code": "fr", "rightToLeft": false},
                {"code": "ar", "name": "Arabic", "rightToLeft": true}],
  "terms": {
    "Common/AND": {"en": "AND", "fr": "ET", "ar": "abc 123"},
    "Common/Level": {"en": "Level", "fr": "Niveau"}
  }
})";

// Answers from a fixed map and records each name it is asked for, known or not, so a test can
// check which placeholders reached it and in what order.
class MapProvider : public LocalizationParameterProvider {
public:
    using Values = std::map<std::string, std::string>;
    explicit MapProvider(Values values) : values_(std::move(values)) {}
    std::optional<std::string> GetParameterValue(const std::string& name) override {
        asked.push_back(name);
        const auto it = values_.find(name);
        // An unknown name must give nullopt and not an empty string, which would count as a value
        // and keep later providers from being asked.
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::vector<std::string> asked;

private:
    std::map<std::string, std::string> values_;
};

class LocalizationServiceTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Written before the test body runs; a test that needs other terms overwrites them before
        // its first query or after a reset.
        WriteTerms(kTerms);
    }
    void WriteTerms(const std::string& text) const { ASSERT_TRUE(assets_.Write("Localization/Terms.json", text)); }
    // Counts localize events from now on.
    void CountLocalizeEvents() {
        // Getting the event loads the service, so the start language is already pending when the
        // handler is added, and its event is counted at the end of the next stepped frame.
        subscription_ = service.OnLocalizeEvent().Subscribe([this] { ++localizeEvents; });
    }

    LocalizationService& service = LocalizationService::Instance();
    int localizeEvents = 0;

private:
    Testing::TemporaryAssets assets_;
    Subscription subscription_;
};

}  // namespace

TEST_F(LocalizationServiceTest, StartsInTheDeviceLanguageWhenTheTermsHaveIt) {
    // An exact code, a region behind "-" and one behind "_", then a language the terms lack and an
    // empty locale, which both end at the fallback.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fr", "fr"}, {"fr-CA", "fr"}, {"ar_EG", "ar"}, {"de", "en"}, {"", "en"}};
    for (const auto& [locale, expected] : cases) {
        Resettables::ResetAll();
        // Set between the reset and the first query, because the language is picked at that query
        // and stays afterwards.
        Platform::Device().localeLanguage = locale;
        EXPECT_EQ(service.CurrentLanguage(), expected) << locale;
        EXPECT_EQ(service.IsRightToLeft(), expected == "ar") << locale;
    }
}

TEST_F(LocalizationServiceTest, AChosenLanguageIsTakenAtTheNextStartOverTheDeviceLanguage) {
    Platform::Device().localeLanguage = "ar";
    ASSERT_TRUE(service.SetLanguage("fr"));
    // The refused code must not overwrite the "fr" kept by the call before.
    EXPECT_FALSE(service.SetLanguage("de"));
    // SetLanguage leaves the writing to the next save, so the choice has to be saved before the
    // reset to be there afterwards.
    ASSERT_TRUE(Preferences::Save());
    Resettables::ResetAll();  // the next start
    Platform::Device().localeLanguage = "ar";
    EXPECT_EQ(service.CurrentLanguage(), "fr");
    EXPECT_FALSE(service.IsRightToLeft());

    // The start language alone is no choice: it is not kept.
    Preferences::DeleteAll();
    // Saves the deletion too, so the stored "fr" does not come back after the reset.
    ASSERT_TRUE(Preferences::Save());
    Resettables::ResetAll();
    Platform::Device().localeLanguage = "ar";
    EXPECT_EQ(service.CurrentLanguage(), "ar");
    EXPECT_FALSE(Preferences::HasKey(LocalizationService::kLanguagePreference));
}

TEST_F(LocalizationServiceTest, AChosenLanguageTheTermsNoLongerHaveFallsBackOnceWithAnErrorLine) {
    Platform::Device().localeLanguage = "fr";
    // Writes the preference directly, since SetLanguage would refuse a code that the terms do not
    // have.
    Preferences::SetString(LocalizationService::kLanguagePreference, "de");
    // The locale is tried after the dropped choice; "fr" here, and not "en", shows that the
    // fallback is not taken at once.
    EXPECT_EQ(service.CurrentLanguage(), "fr");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "the chosen language 'de' is not available"));
    EXPECT_FALSE(Preferences::HasKey(LocalizationService::kLanguagePreference));

    // Unusable terms drop no choice: it may be there again with the next terms.
    Resettables::ResetAll();
    // Parses as JSON but is not an object, so no language is loaded and the saved "fr" cannot be
    // judged.
    WriteTerms("[]");
    Preferences::SetString(LocalizationService::kLanguagePreference, "fr");
    EXPECT_EQ(service.CurrentLanguage(), "en");
    EXPECT_EQ(Preferences::GetString(LocalizationService::kLanguagePreference), "fr");
}

TEST_F(LocalizationServiceTest, LanguagesCarryTheirDisplayNamesOrTheirCodes) {
    std::vector<std::string> names;
    for (const LocalizationService::Language& language : service.Languages()) names.push_back(language.name);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "fr", "Arabic"}));
}

TEST_F(LocalizationServiceTest, LocalizeEventComesAtTheEndOfEachFrameInWhichALanguageWasSet) {
    CountLocalizeEvents();  // the first use sets the start language
    // Choosing the language only marks the event; nothing is raised until a frame ends.
    EXPECT_EQ(localizeEvents, 0);
    StepFrame();
    EXPECT_EQ(localizeEvents, 1);
    StepFrame();
    EXPECT_EQ(localizeEvents, 1);

    // Set twice inside one frame, before its Update: one event, at that frame's end.
    int eventsSeenInFrame = -1;
    const auto input = FrameLoop::AddCallback(FramePhase::Input, [&] {
        EXPECT_TRUE(service.SetLanguage("fr"));
        // Setting the same code again also counts as a change, but both calls share one pending
        // flag.
        EXPECT_TRUE(service.SetLanguage("fr"));
        eventsSeenInFrame = localizeEvents;
    });
    StepFrame();
    // Removed so that the later frame does not set "fr" again and add an event of its own.
    FrameLoop::RemoveCallback(input);
    // Still the count from the start language: neither call raised the event at once.
    EXPECT_EQ(eventsSeenInFrame, 1);
    EXPECT_EQ(localizeEvents, 2);
    EXPECT_EQ(service.CurrentLanguage(), "fr");

    EXPECT_FALSE(service.SetLanguage("xx"));
    StepFrame();
    EXPECT_EQ(localizeEvents, 2);
    EXPECT_EQ(service.CurrentLanguage(), "fr");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "unknown language 'xx'"));
}

TEST_F(LocalizationServiceTest, TranslationsOfTheCurrentLanguageAndOneWarningPerMissingTerm) {
    EXPECT_EQ(service.TryGetTranslation("Common/AND", true), "AND");
    EXPECT_EQ(service.TryGetTranslation("Common/Nope", true), "");
    EXPECT_EQ(service.TryGetTranslation("Common/Nope", false), "");
    // The two lookups differ only in fixRtl, which is not part of the warning's key.
    EXPECT_EQ(log.Count(LogChannel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "'Common/Nope' in 'en'"));

    ASSERT_TRUE(service.SetLanguage("ar"));
    // Plain reversal of "abc 123" gives "321 cba"; the digit run is then kept in reading order as
    // "123".
    EXPECT_EQ(service.TryGetTranslation("Common/AND", true), "123 cba");
    EXPECT_EQ(service.TryGetTranslation("Common/AND", false), "abc 123");
    EXPECT_EQ(service.TryGetTranslation("Common/Level", true), "");  // this language lacks it
    EXPECT_EQ(service.TryGetTranslation("Common/Level", true), "");
    // One for "Common/Nope" in "en" and one for "Common/Level" in "ar"; the repeated lookups add
    // none.
    EXPECT_EQ(log.Count(LogChannel::Warning), 2u);

    ASSERT_TRUE(service.SetLanguage("fr"));
    EXPECT_EQ(service.TryGetTranslation("Common/Level", true), "Niveau");
}

TEST_F(LocalizationServiceTest, UnusableTermsLeaveNoLanguageAndEveryLookupMissing) {
    const std::vector<std::string> files = {
        "",
        "not json",
        R"({"languages": [{"code": "en"}]})",                          // no terms
        R"({"languages": {"code": "en"}, "terms": {}})",               // languages not a list
        std::string(200, '[') + std::string(200, ']'),                  // nested too deeply
    };
    for (const std::string& file : files) {
        Resettables::ResetAll();
        // Cleared for each file, so the error line checked below must come from this one.
        log.Clear();
        WriteTerms(file);
        EXPECT_TRUE(service.Languages().empty()) << file;
        // The fallback is current although no language is listed, so HasLanguage("en") would be
        // false here.
        EXPECT_EQ(service.CurrentLanguage(), "en") << file;
        EXPECT_EQ(service.TryGetTranslation("Common/AND", true), "") << file;
        EXPECT_TRUE(log.Contains(LogChannel::Error, "no language is available")) << file;
    }
}

TEST_F(LocalizationServiceTest, BadEntriesAreSkippedAndTheRestLoads) {
    WriteTerms(R"({
      "languages": [{"code": "en"}, {"code": 7}, {"code": "en"}, {"code": "fr", "rightToLeft": "yes"}, 3,
                    {"code": "de", "name": 4}],
      "terms": {"Common/AND": {"en": "AND", "fr": 5}, "Common/OR": "OR", "Common/Day": {"en": "Day"}}
    })");
    // Asserted, not just expected, because the next lines index the first entry.
    ASSERT_EQ(service.Languages().size(), 1u);
    EXPECT_EQ(service.Languages()[0].code, "en");
    EXPECT_FALSE(service.Languages()[0].rightToLeft);
    // The bad "fr" text is skipped alone; the "en" text of the same term stays.
    EXPECT_EQ(service.TryGetTranslation("Common/AND", false), "AND");
    EXPECT_EQ(service.TryGetTranslation("Common/Day", false), "Day");
    // The languages are the numeric code, the repeated "en", the "fr" with a text as its flag, the
    // bare 3 and the "de" with a numeric name; then the term "Common/OR" and the "fr" text of
    // "Common/AND".
    EXPECT_EQ(log.Count(LogChannel::Error), 7u);  // five languages, one term, one text
}

TEST_F(LocalizationServiceTest, ParametersComeFromTheFirstProviderThatKnowsThem) {
    MapProvider first(MapProvider::Values{{"CURRENT_LEVEL", "12"}});
    MapProvider second(MapProvider::Values{{"CURRENT_LEVEL", "99"}, {"RACE_TARGET", "{[CURRENT_LEVEL]}"}});
    service.RegisterParameterProvider(&first);
    service.RegisterParameterProvider(&second);
    service.RegisterParameterProvider(&first);  // once only

    std::string text = "Level {[CURRENT_LEVEL]}, race {[RACE_TARGET]}, {[UNKNOWN]} and {[OPEN";
    service.ApplyParameters(text);
    EXPECT_EQ(text, "Level 12, race {[CURRENT_LEVEL]}, {[UNKNOWN]} and {[OPEN");  // values are not scanned again
    // "CURRENT_LEVEL" appears once, so neither the repeated registration nor the inserted value
    // led to a second question. "OPEN" is absent because its placeholder is never closed.
    EXPECT_EQ(first.asked, (std::vector<std::string>{"CURRENT_LEVEL", "RACE_TARGET", "UNKNOWN"}));

    service.UnregisterParameterProvider(&first);
    text = "{[CURRENT_LEVEL]}{[CURRENT_LEVEL]}";
    service.ApplyParameters(text);
    // The scan resumes at 2, right behind the first "99", and so finds the placeholder that
    // followed without a gap.
    EXPECT_EQ(text, "9999");
}

TEST_F(LocalizationServiceTest, ResetForgetsLanguageProvidersAndWarnings) {
    MapProvider provider(MapProvider::Values{{"A", "1"}});
    service.RegisterParameterProvider(&provider);
    EXPECT_EQ(service.TryGetTranslation("Common/Nope", false), "");
    ASSERT_TRUE(service.SetLanguage("fr"));

    // The "fr" choice was not saved, so the start after this reset falls back to "en".
    Resettables::ResetAll();
    CountLocalizeEvents();
    std::string text = "{[A]}";
    service.ApplyParameters(text);
    EXPECT_EQ(text, "{[A]}");
    EXPECT_EQ(service.CurrentLanguage(), "en");
    EXPECT_EQ(service.TryGetTranslation("Common/Nope", false), "");
    // The same term and language are warned about once before and once after the reset, so the set
    // of given warnings was emptied.
    EXPECT_EQ(log.Count(LogChannel::Warning), 2u);
    StepFrame();
    EXPECT_EQ(localizeEvents, 1);
}

// The shipped terms, read as the game reads them.
using ShippedTermsTest = Testing::EngineTest;

// Uses the plain engine fixture, which writes no temporary terms here.
TEST_F(ShippedTermsTest, LoadWithoutErrorLines) {
    LocalizationService& service = LocalizationService::Instance();
    ASSERT_EQ(service.Languages().size(), 3u);
    for (const LocalizationService::Language& language : service.Languages())
        EXPECT_NE(language.name, language.code) << "a display name is written for every language";
    for (const char* code : {"en", "fr", "ar"}) {
        ASSERT_TRUE(service.SetLanguage(code));
        EXPECT_EQ(service.IsRightToLeft(), std::string(code) == "ar");
        EXPECT_NE(service.TryGetTranslation("Common/DateShorts", false), "") << code;
    }
    // Covers the loading as well as the three lookups, since a skipped entry would log an error
    // and a missing text a warning.
    EXPECT_EQ(log.Count(LogChannel::Error) + log.Count(LogChannel::Warning), 0u);
}

TEST(FixRightToLeftTest, ReversesEachLineKeepingDigitRuns) {
    // In "ab 123 cd 4" plain reversal would give "4 dc 321 ba", and the run is turned back to
    // "123". Literals such as "a\xFF" "b" are split because the hex escape would otherwise take
    // the following letter as one more digit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"abc", "cba"},
        {"ab 123 cd 4", "4 dc 123 ba"},
        {"ab\ncd", "ba\ndc"},
        {"ab\r\ncd\n", "ba\r\ndc\n"},
        {"\xD9\x88 \xD9\xA1\xD9\xA2", "\xD9\xA1\xD9\xA2 \xD9\x88"},  // Arabic letter and Arabic-Indic digits
        {"a\xFF" "b", "b\xFF" "a"},                                      // an invalid byte moves as one unit
        {"x\xF0\x9F\x98\x80y", "y\xF0\x9F\x98\x80x"},                    // outside the basic plane
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(FixRightToLeft(text), expected) << text;
}

}  // namespace Engine

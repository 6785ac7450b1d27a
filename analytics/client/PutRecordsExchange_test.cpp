/*
 * Checks both halves of a batched put without a network: the request body is parsed back and its
 * data decoded, and hand-made answers are interpreted against a batch of ten records.
 */
#include "analytics/client/PutRecordsExchange.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace Kelmwick::Pondmetrics::Client {
namespace {

using Kind = PutOutcome::Kind;

// Sets the result to agree with the status, since InterpretPutAnswer reads the status code and
// also asks Succeeded().
Engine::HttpResponse Answer(long status, std::string body) {
    Engine::HttpResponse response;
    response.statusCode = status;
    response.result = status >= 200 && status < 300 ? Engine::HttpResult::Success : Engine::HttpResult::ProtocolError;
    response.body = std::move(body);
    return response;
}

// One entry per flag: a failed one has an empty shard id beside an error code, a stored one a
// shard id and no error code, the two forms that ClassifyEntry tells apart with certainty.
std::string Entries(const std::vector<bool>& failed) {
    std::string text;
    for (size_t i = 0; i < failed.size(); ++i) {
        if (i) text += ",";
        text += failed[i] ? R"({"shard_id":"","error_code":"ProvisionedThroughputExceededException"})"
                          : R"({"shard_id":"shard-0","sequence_number":")" + std::to_string(i) + "\"}";
    }
    return text;
}

TEST(PutRecordsExchangeTest, TheBodyCarriesEachEnvelopeInBase64KeyedByItsUuid) {
    const std::vector<Engine::Json> events{
        {{"event_uuid", "u-1"}, {"a", "é"}}, {{"event_uuid", "u-2"}}, {{"event_uuid", 7}}};
    const auto body = Engine::Json::parse(BuildPutRecordsBody(events));
    ASSERT_EQ(body["records"].size(), 3u);
    EXPECT_EQ(body["records"][0]["partition_key"], "u-1");
    EXPECT_EQ(body["records"][2]["partition_key"], "");  // no text id: an empty key
    const auto data = Engine::Crypto::Base64Decode(body["records"][0]["data"].get<std::string>());
    ASSERT_TRUE(data);
    // The text must match byte for byte: members in insertion order, no spaces, and the accented
    // letter as UTF-8 instead of an escape.
    EXPECT_EQ(std::string(data->begin(), data->end()), R"({"event_uuid":"u-1","a":"é"})");
}

TEST(PutRecordsExchangeTest, AnswersMapToWhatTheBatchKeeps) {
    std::vector<bool> twoOfTen(10, false);
    twoOfTen[3] = twoOfTen[7] = true;
    // Only the error is set, as when the transport fails before any status arrives.
    Engine::HttpResponse refused;
    refused.error = "Connection refused";
    struct Case {
        const char* what;
        Engine::HttpResponse response;
        Kind kind;
        std::vector<size_t> failed;
    };
    // An answer may name failed records only if its count and entries agree. A count of 2 with ten
    // stored entries, or one entry for ten records, keeps the whole batch and lists no index. The
    // entry without a shard field follows nine stored ones, hence index 9.
    const Case cases[] = {
        {"all sent", Answer(200, R"({"failed_record_count":0,"records":[)" + Entries(std::vector<bool>(10)) + "]}"),
         Kind::AllSent, {}},
        {"2 of 10", Answer(200, R"({"failed_record_count":2,"records":[)" + Entries(twoOfTen) + "]}"), Kind::SomeFailed,
         {3, 7}},
        {"a failed entry without a shard field",
         Answer(200, R"({"failed_record_count":1,"records":[)" + Entries(std::vector<bool>(9)) +
                         R"(,{"error_code":"InternalFailure","error_message":"try again"}]})"),
         Kind::SomeFailed, {9}},
        {"count without entries", Answer(200, R"({"failed_record_count":2,"records":[)" + Entries(std::vector<bool>(10)) + "]}"),
         Kind::KeepAll, {}},
        {"entries not matching the records", Answer(200, R"({"failed_record_count":1,"records":[)" + Entries({true}) + "]}"),
         Kind::KeepAll, {}},
        {"not a result", Answer(200, "<html>"), Kind::KeepAll, {}},
        {"transport", refused, Kind::RetryLater, {}},
        {"503", Answer(503, ""), Kind::RetryLater, {}},
        {"429", Answer(429, ""), Kind::RetryLater, {}},
        {"401", Answer(401, ""), Kind::Unauthorized, {}},
        {"400", Answer(400, "bad"), Kind::Rejected, {}},
        {"413", Answer(413, ""), Kind::Rejected, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = InterpretPutAnswer(c.response, 10);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.failedIndexes, c.failed);
    }
}

}  // namespace
}  // namespace Kelmwick::Pondmetrics::Client

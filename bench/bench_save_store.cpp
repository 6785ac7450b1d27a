// SaveManager.SaveClass of a 27-member record beside a plain SQLite write of the same bytes in one
// transaction (same locking and journal settings), in the same program.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Resettables.h"
#include "engine/io/Paths.h"
#include "engine/reflect/StaticClass.h"
#include "sdk/core/savesystem/SaveDefinitionClassAttribute.h"
#include "sdk/core/savesystem/SaveManager.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/SecurityUtils.h"

namespace {

using namespace Kelmwick::DaduzidozURE::Core;
namespace fs = std::filesystem;

#define BENCH_INT(n) static inline Engine::StaticField<int> I##n{Descriptor(), "I" #n, 0}
#define BENCH_TEXT(n) static inline Engine::StaticField<std::string> S##n{Descriptor(), "S" #n, ""}
#define BENCH_FLOAT(n) static inline Engine::StaticField<float> F##n{Descriptor(), "F" #n, 0.0f}

// 27 members: 12 integers, 9 texts, 5 floats and a list, like a large game record.
struct BenchSave : Engine::StaticClass<BenchSave> {
    static constexpr std::string_view FullName = "Bench.SaveStore.BenchSave";
    static void DescribeClass(Engine::StaticClassInfo& info) {
        info.Attach(SaveSystem::SaveDefinitionClassAttribute{});
    }
    // clang-format off
    BENCH_INT(0); BENCH_INT(1); BENCH_INT(2); BENCH_INT(3); BENCH_INT(4); BENCH_INT(5);
    BENCH_INT(6); BENCH_INT(7); BENCH_INT(8); BENCH_INT(9); BENCH_INT(10); BENCH_INT(11);
    BENCH_TEXT(0); BENCH_TEXT(1); BENCH_TEXT(2); BENCH_TEXT(3); BENCH_TEXT(4);
    BENCH_TEXT(5); BENCH_TEXT(6); BENCH_TEXT(7); BENCH_TEXT(8);
    BENCH_FLOAT(0); BENCH_FLOAT(1); BENCH_FLOAT(2); BENCH_FLOAT(3); BENCH_FLOAT(4);
    // clang-format on
    static inline Engine::StaticField<std::vector<int>> List{Descriptor(), "List", std::vector<int>{}};
};

// Every member changes, so every iteration writes the whole record.
void Change(int i) {
    for (auto* member : BenchSave::Descriptor().Members()) {
        switch (member->Type().kind) {
            case Engine::ValueKind::Int32:
                member->FromJson(i);
                break;
            case Engine::ValueKind::Float:
                member->FromJson(i * 0.5);
                break;
            case Engine::ValueKind::String:
                member->FromJson("player-name-or-id-" + std::to_string(i));
                break;
            default:
                member->FromJson(std::vector<int>{i, i + 1, i + 2, i + 3, i + 4, i + 5});
                break;
        }
    }
}

std::string MemberMapText() {
    std::map<std::string, std::string> members;
    for (auto* member : BenchSave::Descriptor().Members()) members[member->Key()] = member->ToJsonText();
    return nlohmann::json(members).dump();
}

fs::path Folder() {
    static const fs::path folder = fs::temp_directory_path() / "bench_save_store";
    return folder;
}

void BM_SaveManagerSaveClass(benchmark::State& state) {
    fs::remove_all(Folder());
    Engine::Resettables::ResetAll();
    Engine::Paths::SetPersistentDataPath(Folder());
    auto settings = std::make_shared<Settings>();
    settings->SaveDatabaseKey.assign(64, 7);
    settings->SelectedKelmwickBackendServerName = "prod";
    settings->IsActiveCloudSaveForAllSave = false;  // the store alone, without the cloud mirror upload
    SaveSystem::SaveManager::SetSettings(settings);
    Utilities::SecurityUtils::SetSecrets(
        {"bench-user-id-passphrase1", "bench-password-phrase", "bench-legacy-phr", std::string(86, 's')});
    Engine::EnsureRegistered<BenchSave>();
    SaveSystem::SaveManager::LoadClass<BenchSave>();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Change(++i);
        state.ResumeTiming();
        SaveSystem::SaveManager::SaveClass<BenchSave>();
    }
    state.counters["record_bytes"] = static_cast<double>(MemberMapText().size());
    Engine::Resettables::ResetAll();
}

void BM_PlainSqliteWrite(benchmark::State& state) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    sqlite3* db = nullptr;
    sqlite3_open((Folder() / "plain.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE t (id TEXT PRIMARY KEY, owner TEXT, data BLOB)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO t VALUES (?1, ?2, ?3) ON CONFLICT(id) DO UPDATE SET data = excluded.data",
                       -1, &upsert, nullptr);
    int i = 0;
    std::string bytes;
    for (auto _ : state) {
        state.PauseTiming();
        Change(++i);
        bytes = MemberMapText();
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert, 1, "user_Bench.SaveStore.BenchSave_prod", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "user", -1, SQLITE_STATIC);
        sqlite3_bind_blob(upsert, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["record_bytes"] = static_cast<double>(bytes.size());
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_SaveManagerSaveClass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSqliteWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

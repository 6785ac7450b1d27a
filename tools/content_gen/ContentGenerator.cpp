/*
 * Builds the game's generated assets and one generated source header in memory, and writes such
 * files to disk. GenerateContent runs a table of single-asset builders, then the family writers
 * that return several files each; GenerateSources does the same for the header. Both return path
 * and text pairs relative to different roots, so the caller has to pass WriteContent the root that
 * fits the list.
 */
#include "tools/content_gen/ContentGenerator.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "tools/content_gen/animation/ChestAnimationWriter.h"
#include "tools/content_gen/audio/AudioTableWriter.h"
#include "tools/content_gen/economy/ChestKindsWriter.h"
#include "tools/content_gen/effects/ParticleSourceWriter.h"
#include "tools/content_gen/effects/VFXParametersWriter.h"
#include "tools/content_gen/levels/LevelDataWriter.h"
#include "tools/content_gen/levels/SequentialDefaultsWriter.h"
#include "tools/content_gen/localization/TermsWriter.h"
#include "tools/content_gen/settings/GameSettingsWriter.h"
#include "tools/content_gen/settings/FlyTuningWriter.h"
#include "tools/content_gen/settings/PhysicsLayersWriter.h"
#include "tools/content_gen/settings/TutorialSettingsWriter.h"
#include "tools/content_gen/settings/VisualSettingsWriter.h"
#include "tools/content_gen/ui/GameplayWindowLayoutWriter.h"
#include "tools/content_gen/ui/RewardFormationsWriter.h"

namespace ContentGen {

namespace {

// The builders return different types. Taking the function as a template argument gives each one a
// plain function pointer that returns Json, so they fit into one table.
template <auto Build>
Engine::Json BuildJson() {
    return Engine::Json(Build());
}

// One writer per asset; a new asset adds its writer here.
struct AssetWriter {
    const char* path;
    Engine::Json (*write)();
};

// The table's order is the order of the files in GenerateContent's result. Each path is relative
// to the assets folder, and WriteContent creates its folder.
constexpr AssetWriter kWriters[] = {
    {"Settings/GameSettings.json", &BuildJson<&BuildGameSettings>},
    {"Settings/TutorialSettings.json", &BuildJson<&BuildTutorialSettings>},
    {"Settings/VisualSettings.json", &BuildJson<&BuildVisualSettings>},
    {"Settings/PhysicsLayers.json", &BuildJson<&BuildPhysicsLayers>},
    {"Settings/ParticleSource.json", &BuildJson<&BuildParticleSource>},
    {"Settings/VFXParameters.json", &BuildJson<&BuildVFXParameters>},
    {"Settings/AudioTable.json", &BuildJson<&BuildAudioTable>},
    {"Settings/ChestKinds.json", &BuildJson<&BuildChestKinds>},
    {"Localization/Terms.json", &BuildJson<&BuildTerms>},
    {"UI/GameplayWindowLayout.json", &BuildJson<&BuildGameplayWindowLayout>},
    {"UI/RewardFormations.json", &BuildJson<&BuildRewardFormations>},
};

// Writers of a whole family of assets (the levels with their artwork and downloadable content).
constexpr std::vector<GeneratedFile> (*kAssetFamilyWriters[])() = {
    &WriteLevelAssets,
    &WriteChestAnimationAssets,
    &WriteFlyTuningAssets,
};

}  // namespace

std::string AssetText(const Engine::Json& document) {
    // The pretty text gets its closing line break here; dropping it would change the bytes of
    // every file made through this function.
    return Engine::ToPrettyJsonText(document, 2) + "\n";
}

std::vector<GeneratedFile> GenerateContent() {
    std::vector<GeneratedFile> files;
    for (const AssetWriter& writer : kWriters) files.push_back({writer.path, AssetText(writer.write())});
    // Families bring their own paths and finished text, so their files are moved in unchanged,
    // after the single assets.
    for (const auto writeFamily : kAssetFamilyWriters) {
        std::vector<GeneratedFile> family = writeFamily();
        files.insert(files.end(), std::make_move_iterator(family.begin()),
                     std::make_move_iterator(family.end()));
    }
    return files;
}

std::vector<GeneratedFile> GenerateSources() {
    // This path counts from the repository root, unlike those of GenerateContent, which is why the
    // two lists are kept apart.
    return {{std::string(kSequentialDefaultsHeaderPath), BuildSequentialDefaultsHeader()}};
}

bool WriteContent(const std::vector<GeneratedFile>& files, const std::filesystem::path& root) {
    bool allWritten = true;
    for (const GeneratedFile& file : files) {
        const std::filesystem::path target = root / file.path;
        // The folder has to exist before the file can be written. If making it fails, the write is
        // skipped and status still holds the folder's error for the line below.
        Engine::IoStatus status = Engine::FileSystem::CreateDirectory(target.parent_path());
        if (status) status = Engine::FileSystem::WriteAtomic(target, file.text);
        if (!status) {
            Engine::Log::Error(fmt::format("Could not write {0}: {1}", target.string(), status.Error()));
            // The loop goes on after a failure, so one run reports every file that could not be
            // written.
            allWritten = false;
        }
    }
    return allWritten;
}

}  // namespace ContentGen

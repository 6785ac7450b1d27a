#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/chests/ChestType.h"
#include "economy/chests/AGenericChestSO.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::ChestSystem {

// The chest kinds the chest manager holds, with their built-in recipes as JSON texts: a generic kind's
// one recipe, a queued kind's list and queue. Read-only at run time.
class ChestKinds {
public:
    static constexpr std::string_view ResourcePath = "Settings/ChestKinds";

    struct GenericKind {
        ChestType type = ChestType::Small;
        std::string chestJson;  // one ChestConfig
    };
    struct QueuedKind {
        ChestType type = ChestType::Level;
        std::string defaultsListJson;   // {"infos": [ChestConfig, ...]}
        std::string defaultsQueueJson;  // {"queue": [id, ...], "repeatAfter": position}
    };
    struct Values {
        std::vector<GenericKind> genericChests;
        std::vector<QueuedKind> queuedChests;
    };

    ChestKinds() = default;
    explicit ChestKinds(Values values) : values_(std::move(values)) {}

    // The resource "Settings/ChestKinds"; no kinds when missing or unreadable (with an error line).
    static std::shared_ptr<const ChestKinds> Load();

    const Values& GetValues() const { return values_; }
    // A kind object per entry, generic kinds first.
    std::vector<std::shared_ptr<AGenericChestSO>> MakeKinds() const;

    template <class BasicJson>
    friend void to_json(BasicJson& json, const ChestKinds& kinds) {
        json = kinds.values_;
    }
    template <class BasicJson>
    friend void from_json(const BasicJson& json, ChestKinds& kinds) {
        kinds.values_ = json.template get<Values>();
    }

private:
    Values values_;
};

ENGINE_JSON_OBJECT(ChestKinds::GenericKind, (type, "type"), (chestJson, "chestJson"))
ENGINE_JSON_OBJECT(ChestKinds::QueuedKind, (type, "type"), (defaultsListJson, "defaultsListJson"),
                   (defaultsQueueJson, "defaultsQueueJson"))
ENGINE_JSON_OBJECT(ChestKinds::Values, (genericChests, "genericChests"), (queuedChests, "queuedChests"))

}  // namespace GameSystem::ChestSystem

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Forward.h"
#include "core/chests/ChestData.h"
#include "core/chests/ChestType.h"
#include "engine/json/Json.h"

namespace GameSystem::ChestSystem {

// A chest granted and not opened yet: its type and why it was granted. Value records.
class ASavedChestData {
public:
    virtual ~ASavedChestData() = default;

    ChestType chestType = ChestType::Small;
    std::shared_ptr<Data::DiffInfo> diffInfo;

    // Same record kind and every member equal (the change records member by member).
    friend bool operator==(const ASavedChestData& a, const ASavedChestData& b) { return a.Equals(b); }
    virtual std::string ToString() const = 0;
    virtual Engine::Json ToJson() const = 0;

protected:
    ASavedChestData() = default;
    ASavedChestData(ChestType chestType, std::shared_ptr<Data::DiffInfo> diffInfo)
        : chestType(chestType), diffInfo(std::move(diffInfo)) {}
    ASavedChestData(const ASavedChestData&) = default;
    ASavedChestData& operator=(const ASavedChestData&) = default;

    virtual bool Equals(const ASavedChestData& other) const;
    void WriteBaseMembers(Engine::Json& json) const;
    void ReadBaseMembers(const Engine::Json& json);
};

// A generic chest, rolled when opened from the recipe its kind had at `chestIndex`.
class IndexedSavedChestData final : public ASavedChestData {
public:
    IndexedSavedChestData() = default;
    IndexedSavedChestData(ChestType chestType, std::shared_ptr<Data::DiffInfo> diffInfo, int32_t chestIndex)
        : ASavedChestData(chestType, std::move(diffInfo)), chestIndex(chestIndex) {}

    int32_t chestIndex = 0;

    std::string ToString() const override;
    // {"chestIndex": int, "chestType": int, "diffInfo": {...}}
    Engine::Json ToJson() const override;
    friend void from_json(const Engine::Json& json, IndexedSavedChestData& chest);

private:
    bool Equals(const ASavedChestData& other) const override;
};

// A chest with fixed contents; its type is the contents' type.
class PredefinedSavedChestData final : public ASavedChestData {
public:
    PredefinedSavedChestData() = default;
    PredefinedSavedChestData(ChestData chestData, std::shared_ptr<Data::DiffInfo> diffInfo)
        : ASavedChestData(chestData.chestType, std::move(diffInfo)), chestData(std::move(chestData)) {}

    ChestData chestData;

    std::string ToString() const override;
    // {"chestData": {...}, "chestType": int, "diffInfo": {...}}
    Engine::Json ToJson() const override;
    friend void from_json(const Engine::Json& json, PredefinedSavedChestData& chest);

private:
    bool Equals(const ASavedChestData& other) const override;
};

// The element's kind by presence: "chestIndex" indexed, "chestData" predefined. Raises on any other
// element or a member of the wrong type.
std::shared_ptr<ASavedChestData> ReadSavedChest(const Engine::Json& json);

}  // namespace GameSystem::ChestSystem

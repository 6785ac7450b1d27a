#pragma once

#include "engine/storage/ObjectDatabase.h"

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// One record per save class and store: "_id" (the record key), "owner_id" (the user id) and
// "pref_dictionary" (member key -> the member's value as JSON text, stored encrypted).
struct DatabasePref {
    static Engine::Storage::RecordSchema Schema() { return {"DatabasePref", "_id", "owner_id", "pref_dictionary"}; }
};

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem

/*
 * Merges JSON trees in place by mutual recursion: MergeJsonInto walks the source's members and
 * hands those the target already has to MergeValue, which goes back into MergeJsonInto for two
 * objects, into MergeArray for two arrays, and otherwise assigns.
 */
#include "engine/json/JsonMerge.h"

namespace Engine {

namespace {

void MergeValue(Json& target, const Json& source);

void MergeArray(Json& target, const Json& source) {
    for (size_t i = 0; i < source.size(); ++i) {
        // A null past the target's end is dropped, not appended: [1] merged with [null,null,5]
        // gives [1,5].
        if (i < target.size())
            MergeValue(target[i], source[i]);
        else if (!source[i].is_null())
            target.push_back(source[i]);
    }
}

void MergeValue(Json& target, const Json& source) {
    if (source.is_null()) return;
    if (target.is_object() && source.is_object())
        MergeJsonInto(target, source);
    else if (target.is_array() && source.is_array())
        MergeArray(target, source);
    else
        target = source;
}

}  // namespace

void MergeJsonInto(Json& target, const Json& source) {
    if (!source.is_object()) return;
    if (!target.is_object()) target = Json::object();
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it.value().is_null()) continue;
        auto existing = target.find(it.key());
        if (existing == target.end())
            target[it.key()] = it.value();
        else
            MergeValue(*existing, it.value());
    }
}

}  // namespace Engine

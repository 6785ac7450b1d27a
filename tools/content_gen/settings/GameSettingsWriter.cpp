#include "tools/content_gen/settings/GameSettingsWriter.h"

#include "engine/curves/AnimationCurve.h"

namespace ContentGen {

namespace {

using Engine::AnimationCurve;
using GameSystem::RevovaZevuvi::ObjectType;
using GameSystem::RevovaZevuvi::ObjectTypeStringListDictionary;
using GameSystem::RevovaZevuvi::StringArrayContainer;

// Values are binary fractions, so the committed text reads as written here.

// Dog has no list of its own: its finds show the game's "Amazing!".
ObjectTypeStringListDictionary ComboPhrases() {
    return ObjectTypeStringListDictionary{
        {ObjectType::Zibbet, StringArrayContainer{{"Great!", "Nice find!", "Zibbet-tastic!"}}},
        {ObjectType::Cat, StringArrayContainer{{"Purrfect!", "Meow-velous!", "Great!"}}},
        {ObjectType::Frog, StringArrayContainer{{"Ribbiting!", "Hop-tastic!", "Great!"}}},
        {ObjectType::Rabbit, StringArrayContainer{{"Hoppy days!", "Bunny-ful!", "Great!"}}},
        {ObjectType::Duck, StringArrayContainer{{"Quacktastic!", "Just ducky!", "Great!"}}},
    };
}

}  // namespace

GameSystem::RevovaZevuvi::Settings::RevovaZevuviGameSettings BuildGameSettings() {
    using Values = GameSystem::RevovaZevuvi::Settings::RevovaZevuviGameSettings::Values;
    return GameSystem::RevovaZevuvi::Settings::RevovaZevuviGameSettings(Values{
        .startZoomSpeed = 1.0f,
        // Over the zoom fraction (0 closest, 1 widest): pinches move faster when zoomed out.
        .zoomSpeedCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f),
        // Twice the seconds of the zoom-out before a hint: longer from closer in.
        .hintZoomSpeedCurve = AnimationCurve::Linear(0.0f, 1.5f, 1.0f, 0.5f),
        // Collider edge radius over the zoom fraction: objects are easier to tap when zoomed out.
        .selectableItemEdgeCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.25f),
        // The finder's tool stands beside its object, a little above it: left of objects on the right
        // half of the map, right of the others, mirrored so both sides read alike.
        .finderLeftOffset = {-0.75f, 0.25f, 0.0f},
        .finderRightOffset = {0.75f, 0.25f, 0.0f},
        .comboTextOffset = 0.25f,
        .comboTextXOffsetRange = {-1.5f, 1.5f},
        // Drifting left tilts the text up to 15 degrees one way, drifting right the other way.
        .comboTextRotationCurve = AnimationCurve::Linear(0.0f, 15.0f, 1.0f, -15.0f),
        .remainAppearedDuration = 0.5f,
        .comboTextPetContents = ComboPhrases(),
        .supportMailAddress = "support@zibbet-games.example",
        .purchaserCode = "PX7Q2M4K",
        .nonPurchaserCode = "NB3W9R6T",
    });
}

}  // namespace ContentGen

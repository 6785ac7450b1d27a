/*
 * Chooses the sound to play when an object of a given type is found or is not the one found. Found
 * sounds come from a table per type, walked by a counter that the caller owns and passes in again
 * on each call, except for cats, which draw at random. The two lookups treat a type without a case
 * differently: the found one throws, the other falls back to a default sound.
 */
#include "gameplay/map/ObjectSounds.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "core/logging/AppLog.h"
#include "engine/random/Random.h"

namespace GameSystem::RevovaZevuvi::MapSystem {

namespace {

using Audio::AudioEnum;

// The order in a table is the order of play. Lengths are read from the tables themselves, so a
// sound can be added to one without changing the lookups.
constexpr AudioEnum kZibbetFound[] = {AudioEnum::ZibbetFound1, AudioEnum::ZibbetFound2, AudioEnum::ZibbetFound3,
                                      AudioEnum::ZibbetFound4, AudioEnum::ZibbetFound5, AudioEnum::ZibbetFound6,
                                      AudioEnum::ZibbetFound7, AudioEnum::ZibbetFound8, AudioEnum::ZibbetFound9,
                                      AudioEnum::ZibbetFound10};
constexpr AudioEnum kCatFound[] = {
    AudioEnum::CatFound1,  AudioEnum::CatFound2,  AudioEnum::CatFound3,  AudioEnum::CatFound4,  AudioEnum::CatFound5,
    AudioEnum::CatFound6,  AudioEnum::CatFound7,  AudioEnum::CatFound8,  AudioEnum::CatFound9,  AudioEnum::CatFound10,
    AudioEnum::CatFound11, AudioEnum::CatFound12, AudioEnum::CatFound13, AudioEnum::CatFound14, AudioEnum::CatFound15,
    AudioEnum::CatFound16, AudioEnum::CatFound17, AudioEnum::CatFound18, AudioEnum::CatFound19, AudioEnum::CatFound20,
    AudioEnum::CatFound21, AudioEnum::CatFound22, AudioEnum::CatFound23, AudioEnum::CatFound24, AudioEnum::CatFound25,
    AudioEnum::CatFound26};
// There is no fifth frog sound.
constexpr AudioEnum kFrogFound[] = {AudioEnum::FrogFound1, AudioEnum::FrogFound2, AudioEnum::FrogFound3,
                                    AudioEnum::FrogFound4, AudioEnum::FrogFound6, AudioEnum::FrogFound7,
                                    AudioEnum::FrogFound8, AudioEnum::FrogFound9, AudioEnum::FrogFound10};
constexpr AudioEnum kRabbitFound[] = {AudioEnum::RabbitFound1, AudioEnum::RabbitFound2, AudioEnum::RabbitFound3,
                                      AudioEnum::RabbitFound4, AudioEnum::RabbitFound5, AudioEnum::RabbitFound6};
constexpr AudioEnum kDuckFound[] = {AudioEnum::DuckFound1, AudioEnum::DuckFound2, AudioEnum::DuckFound3,
                                    AudioEnum::DuckFound4, AudioEnum::DuckFound5, AudioEnum::DuckFound6,
                                    AudioEnum::DuckFound7, AudioEnum::DuckFound8};
constexpr AudioEnum kDogFound[] = {AudioEnum::DogFound1, AudioEnum::DogFound2, AudioEnum::DogFound3,
                                   AudioEnum::DogFound4, AudioEnum::DogFound5, AudioEnum::DogFound6,
                                   AudioEnum::DogFound7, AudioEnum::DogFound8};

// Wraps the shared counter to the table's length, which must not be zero. With the counter at 11,
// a Zibbet gets index 1 of 10, ZibbetFound2; a Dog found next, at 12, gets index 4 of 8,
// DogFound5. As types share the counter, one type's sounds can skip ahead between its finds.
AudioEnum InTurn(std::span<const AudioEnum> sounds, int32_t& turn) {
    const AudioEnum sound = sounds[static_cast<size_t>(turn) % sounds.size()];
    ++turn;
    return sound;
}

}  // namespace

AudioEnum ObjectSounds::FoundSound(ObjectType type, int32_t& turn) {
    switch (type) {
        case ObjectType::Zibbet: return InTurn(kZibbetFound, turn);
        // Leaves `turn` alone, so finding a cat does not move the other types on to their next
        // sound.
        case ObjectType::Cat: return kCatFound[Engine::Random::Range(0, static_cast<int>(std::size(kCatFound)))];
        // With the fifth sound left out, index 4 is FrogFound6 and the cycle is nine long.
        case ObjectType::Frog: return InTurn(kFrogFound, turn);
        case ObjectType::Rabbit: return InTurn(kRabbitFound, turn);
        case ObjectType::Duck: return InTurn(kDuckFound, turn);
        case ObjectType::Dog: return InTurn(kDogFound, turn);
        default: break;
    }
    // A type added to the enum without a case above ends here at run time, with the same message
    // in the log and in the exception.
    const std::string message = fmt::format("Unknown object type: {0}", Engine::ToString(type));
    ::Common::AppLog::Error(message, "PlaySelectedAudio");
    throw std::out_of_range(message);
}

// Needs no counter, as each type has a single sound here.
AudioEnum ObjectSounds::NotFoundSound(ObjectType type) {
    switch (type) {
        case ObjectType::Zibbet: return AudioEnum::NotZibbetFound;
        case ObjectType::Cat: return AudioEnum::NotCatFound;
        case ObjectType::Frog: return AudioEnum::NotFoundFrog;
        case ObjectType::Rabbit: return AudioEnum::NotFoundRabbit;
        case ObjectType::Duck: return AudioEnum::NotFoundDuck;
        case ObjectType::Dog: return AudioEnum::NotFoundDog;
        default: break;
    }
    ::Common::AppLog::Error(fmt::format("Unknown audio type for the object type: {0}", Engine::ToString(type)),
                            "DecideNotFoundAudio");
    // Returning a usable sound lets the caller carry on after the logged error.
    return AudioEnum::NotZibbetFound;
}

}  // namespace GameSystem::RevovaZevuvi::MapSystem

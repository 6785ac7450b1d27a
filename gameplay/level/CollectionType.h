#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace GameSystem::RevovaZevuvi::CollectionSystem {

// The themed collection a level belongs to (None for none). The value is also the id of the
// collection's avatar; the member name is the id of its save record and names its image.
ENGINE_ENUM(CollectionType, int32_t,
            (Test, -1), (None, 0), (Park, 1), (Farm, 2), (City, 3), (Jungle, 4), (London, 5), (Chinese, 6),
            (Giethoorn, 7), (StoneTown, 8), (Princess, 9), (Mushroom, 10), (Wizard, 11), (ArtStudio, 12),
            (StreetCafe, 13), (Candyland, 14), (Steampunk, 15), (Christmas, 16), (Balcony, 17), (Surf, 18),
            (Camp, 19), (CityCat, 20), (JungleCat, 21), (LondonCat, 22), (FarmCat, 23), (ParkCat, 24),
            (HouseCat, 25), (TheatreCat, 26), (BookWormCat, 27), (SkiCat, 28), (GameRoomFrog, 29),
            (FisherFrog, 30), (UnderWaterRabbit, 31), (ConstructionRabbit, 32), (WizardZibbetFrog, 33),
            (CampZibbetFrog, 34), (PrincessRabbitZibbet, 35), (GiethoornRabbitZibbet, 36), (DesertDuck, 37),
            (MiddleAgeDuck, 38), (BalconyDuckZibbet, 39), (SurfDuckZibbet, 40), (MarketDog, 41),
            (LuxuryDog, 42), (GreeceDogCat, 43), (MinibusDogCat, 44), (Party100, 45), (ChildRoomBunny, 46),
            (DiscoFrogDuck, 47), (GasStationCat, 48), (FlowerStoneBunnyZibbetDuck, 49), (SummerFrog, 50),
            (BarbecueCatDog, 51), (MusicRoomZibbet, 52), (PirateFrogZibbetDuck, 53), (PizzaDog, 54),
            (TailorDuckCat, 55), (BicycleFrog, 56), (CastleDuckBunny, 57), (BookStoreCat, 58),
            (BotanicZibbetFrog, 59), (BridgesDog, 60), (ChurchCatZibbetDuck, 61), (AirportFrog, 62),
            (ChaletDogDuck, 63), (SchoolZibbet, 64), (SnowyCities, 65), (TeenageRoom, 66), (Western, 67),
            (Witch, 68), (Train, 69), (Windmill, 70), (Swing, 71), (Stair, 72), (Office, 73), (Manor, 74),
            (CoffeeTime, 75), (Hotel, 76), (Mosque, 77))

}  // namespace GameSystem::RevovaZevuvi::CollectionSystem

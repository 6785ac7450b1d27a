#pragma once

#include <cstdint>

#include "engine/reflect/EnumMacro.h"

namespace Audio {

// Every sound of the game. Interface and feedback sounds first; then the found sounds of the hidden
// objects, 1000 x object type + n (no FrogFound5); then the feature sounds. Names are kept as the
// sound table stores them, word orders included.
ENGINE_ENUM(AudioEnum, int32_t,
    (None, 0), (Click, 1), (Unclick, 2), (NotZibbetFound, 3), (CollectionProgress, 4),
    (CollectionCompleted, 5), (CollectionFloatingButton, 6), (LevelSuccess, 7), (LevelFail, 8),
    (NotCatFound, 9), (CoinGain, 10), (CoinReveal, 11), (LockedButton, 12), (HintUIItem, 13),
    (NotFoundFrog, 14), (NotFoundRabbit, 15), (NotFoundDuck, 16), (NotFoundDog, 17),
    (ZibbetFound1, 1001), (ZibbetFound2, 1002), (ZibbetFound3, 1003), (ZibbetFound4, 1004),
    (ZibbetFound5, 1005), (ZibbetFound6, 1006), (ZibbetFound7, 1007), (ZibbetFound8, 1008),
    (ZibbetFound9, 1009), (ZibbetFound10, 1010), (CatFound1, 2001), (CatFound2, 2002), (CatFound3, 2003),
    (CatFound4, 2004), (CatFound5, 2005), (CatFound6, 2006), (CatFound7, 2007), (CatFound8, 2008),
    (CatFound9, 2009), (CatFound10, 2010), (CatFound11, 2011), (CatFound12, 2012), (CatFound13, 2013),
    (CatFound14, 2014), (CatFound15, 2015), (CatFound16, 2016), (CatFound17, 2017), (CatFound18, 2018),
    (CatFound19, 2019), (CatFound20, 2020), (CatFound21, 2021), (CatFound22, 2022), (CatFound23, 2023),
    (CatFound24, 2024), (CatFound25, 2025), (CatFound26, 2026), (FrogFound1, 3001), (FrogFound2, 3002),
    (FrogFound3, 3003), (FrogFound4, 3004), (FrogFound6, 3006), (FrogFound7, 3007), (FrogFound8, 3008),
    (FrogFound9, 3009), (FrogFound10, 3010), (RabbitFound1, 4001), (RabbitFound2, 4002),
    (RabbitFound3, 4003), (RabbitFound4, 4004), (RabbitFound5, 4005), (RabbitFound6, 4006),
    (DuckFound1, 5001), (DuckFound2, 5002), (DuckFound3, 5003), (DuckFound4, 5004), (DuckFound5, 5005),
    (DuckFound6, 5006), (DuckFound7, 5007), (DuckFound8, 5008), (DogFound1, 6001), (DogFound2, 6002),
    (DogFound3, 6003), (DogFound4, 6004), (DogFound5, 6005), (DogFound6, 6006), (DogFound7, 6007),
    (DogFound8, 6008),
    (WinStreakPlayerMatchingFound, 10001), (FeatureUnlock, 10002), (WinStreakCharacterJump, 10003),
    (WinStreakCharacterLand, 10004), (WinStreakCharacterFailJump, 10005), (WinStreakWin, 10006),
    (WinStreakCountAnimationStop, 10007))

}  // namespace Audio

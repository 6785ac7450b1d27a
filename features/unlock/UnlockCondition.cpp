/*
 * Turns an unlock condition into display text; the enum member's name is the translation key, so
 * renaming a member changes the lookup.
 */
#include "features/unlock/UnlockCondition.h"

#include <fmt/format.h>

#include "core/localization/LocalizationHelper.h"

namespace GameSystem::UnlockSystem {

std::string UnlockCondition::ToString() const {
    return fmt::format(
        "{0} {1}", count,
        ::Common::Localization::LocalizationHelper::GetCommonTranslation(Engine::ToString(type)));
}

}  // namespace GameSystem::UnlockSystem

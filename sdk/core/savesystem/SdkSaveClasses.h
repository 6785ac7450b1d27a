#pragma once

namespace Kelmwick::DaduzidozURE::Core::SaveSystem {

// Registers every save class of the SDK, so that the store lists them all whichever of their
// translation units the program happens to link. The store calls it before listing its classes.
void RegisterSdkSaveClasses();

}  // namespace Kelmwick::DaduzidozURE::Core::SaveSystem

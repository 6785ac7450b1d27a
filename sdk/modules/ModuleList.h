#pragma once

namespace Kelmwick::DaduzidozURE::Modules {

// Makes every adapter module linked into this build known to the SDK's module lookup. The SDK calls it
// once before it creates its managers; which modules are installed is the settings' package selection.
void RegisterModules();

}  // namespace Kelmwick::DaduzidozURE::Modules

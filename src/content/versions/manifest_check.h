// What a manifest must hold before it may replace the one that the client has. One bad publish reaches every player,
// so a manifest that would leave the client unable to load what it ships, the dialog of every question included, is
// refused, and the client goes on with what it has.
#pragma once

#include <string>

#include "content/manifest/manifest.h"

namespace Ostrel {

/// Throws with the first fault. `name` is the name that the manifest is registered under; `shipped` is the manifest
/// of that name that came with the application, or null. Every asset path that `shipped` lists in a bundle of the
/// application must still be listed, and what `Versions::NeededBeforeDownload` names must lie in bundles at hand.
void CheckManifest(const Manifest& manifest, const std::string& name, const Manifest* shipped);

}  // namespace Ostrel

// Registers the badge tree.
#pragma once

namespace Framework {

void RegisterBadges();

}  // namespace Framework

// Registers the boot and update screens and their settings.
#pragma once

namespace Content {

void RegisterBoot();

}  // namespace Content

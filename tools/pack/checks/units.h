// The packer's check of the units' templates.
#pragma once

#include "pack/problems.h"

namespace Pack {

/// Reports what each unit template lacks, by the client's own list (troops/units/unit_template.h). A unit template
/// is a JSON template whose root holds a unit component (a `CellBase`: `Cell` or `CellNoTex`), itself or through the
/// template it copies. Scripts decide which of them march in formations, so every one is held to what every owner
/// shows; one that an authored formation (a `BarbarianConfig` or `GuardianFormationMap`) names is held to what
/// formations show, as the client holds every unit that a formation loads. Needs the client's classes registered
/// (`App::RegisterClient`).
void CheckUnits(const ContentTree& tree, Problems& problems);

}  // namespace Pack

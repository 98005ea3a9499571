// Puts content behind `AssetsUtil`, packed into real bundles and with the driver running, as after the boot.
//
//     Testing::UseContent({{"Assets/Prefabs/Cube.prefab", R"({"type": "Template"})"}});
//
// An asynchronous load calls back within `kLoadFrames`. Aliases follow the sample's rule, `LoadByName`.
#pragma once

#include <map>
#include <string>

#include "support/test_support.h"

namespace Testing {

constexpr int kLoadFrames = 4;

/// Path to content, as in a content folder.
using ContentFiles = std::map<std::string, std::string>;

/// A later call adds to the files of the earlier ones. They may stand beside the sample's, but not refer to them.
/// No frame runs.
void UseContent(const ContentFiles& files = {});
/// The packed sample, without its boot.
void UseSampleContent();

/// The application folder of the packed sample.
std::string SampleFolder();

}  // namespace Testing

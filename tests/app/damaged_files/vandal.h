// Damages the content of a file, in the same way for the same seed.
#pragma once

#include <cstdint>
#include <string>

namespace Testing {

/// Any file may be cut short or have bytes and numbers changed. A JSON document mostly keeps its syntax and gets
/// outlandish values instead, also in described fields that it did not set.
std::string Vandalise(const std::string& bytes, uint32_t seed);

}  // namespace Testing

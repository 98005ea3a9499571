/*
 * Checks a list of required children against a transform tree and words the result for failure
 * messages. MissingParts goes through the whole list, so one message can name every gap.
 */
#include "content/boot/find_child.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace App {

std::vector<std::string> MissingParts(const Engine::Transform& root, const std::vector<ChildPart>& parts) {
  std::vector<std::string> missing;
  for (const ChildPart& part : parts) {
    const Engine::Ref<Engine::Transform> child = root.Find(part.path);
    // A missing child and a child without the component give the same text.
    if (!child || !child->GetGameObject().GetComponent(*part.type)) {
      missing.push_back(fmt::format("no {} at {}", part.type->Name(), part.path));
    }
  }
  return missing;
}

std::string ListParts(const std::vector<ChildPart>& parts) {
  std::vector<std::string> listed;
  for (const ChildPart& part : parts) listed.push_back(fmt::format("{} at {}", part.type->Name(), part.path));
  return fmt::format("{}", fmt::join(listed, ", "));
}

}  // namespace App

// The packer's checks: what would fail at run time, found before anything is written.
#pragma once

#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "pack/problems.h"

namespace Pack {

/// Each check that is run over a content tree, in the order in which their problems are listed. checks.cpp holds the
/// list; a check of its own lives in checks/.
std::span<const Check> TreeChecks();

/// Runs every check. One place of one file is named once: the first problem found there stands for it. A field that
/// uses a file refused for itself points there rather than giving the reason again.
Problems CheckTree(const ContentTree& tree);

/// An address that the client will ask: http or https, with a host. `option` names it in the problem.
void CheckAddress(std::string_view option, const std::string& url, Problems& problems);

/// "line N" of a place in `text`, given as the count of bytes up to and including it (as a JSON parse error gives).
std::string LineAt(std::string_view text, size_t bytes);

/// "file:12: message" for a "line 12", else "file: where: message"; a warning says so after the place.
std::string Describe(const Problem& problem);
/// Every problem, one a line.
std::string Describe(const Problems& problems);
void Print(const Problems& problems, std::FILE* out);

namespace Checks {

void References(const ContentTree& tree, Problems& problems);  // checks/references.cpp
void Folders(const ContentTree& tree, Problems& problems);     // checks/folders.cpp
void Scripts(const ContentTree& tree, Problems& problems);     // checks/scripts.cpp
void Templates(const ContentTree& tree, Problems& problems);   // checks/templates.cpp
void Media(const ContentTree& tree, Problems& problems);       // checks/media.cpp
void Settings(const ContentTree& tree, Problems& problems);    // checks/settings.cpp
void BootSide(const ContentTree& tree, Problems& problems);    // checks/boot_side.cpp

}  // namespace Checks
}  // namespace Pack

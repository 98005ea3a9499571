// Whole files and the pieces of a path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

/// None when the path is not a readable, regular file.
std::optional<std::string> Read(const std::string& path);

/// Creates the folders on the way and replaces the file atomically: after a crash or a failure, which throws, it is
/// whole and either old or new.
void Write(const std::string& path, std::string_view bytes);

/// Whether it is a regular file.
bool Exists(const std::string& path);

/// "a/b.tar.gz" gives "b.tar.gz", "b.tar", ".gz" and "a". The results point into `path`.
std::string_view Name(std::string_view path);
std::string_view Stem(std::string_view path);
std::string_view Extension(std::string_view path);
std::string_view Folder(std::string_view path);

/// Whether a name from outside stays within the folder that it is joined to: not empty, not absolute, no "..".
bool StaysInside(std::string_view relative_path);

}  // namespace Engine::Files

// Whole files and the pieces of a path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Files {

/// None when the path is not a readable, regular file.
std::optional<std::string> Read(const std::string& path);

/// Creates the folders on the way and replaces the file atomically: after a crash or a failure, which throws, it is
/// whole and either old or new.
void Write(const std::string& path, std::string_view bytes);

/// Whether it is a regular file.
bool Exists(const std::string& path);
/// In bytes; none when it is not a regular file.
std::optional<uint64_t> Size(const std::string& path);
/// As `Size`, but a link is not followed: none unless the path itself is a regular file.
std::optional<uint64_t> OwnSize(const std::string& path);
/// The names of the regular files directly in a folder, sorted; none for a missing folder.
std::vector<std::string> List(const std::string& folder);

/// With the folders on the way. Throws when it cannot.
void CreateFolder(const std::string& folder);
/// Both answer whether there was anything to remove, and throw when it cannot be removed.
bool Remove(const std::string& path);
bool RemoveFolder(const std::string& folder);

/// "a/b.tar.gz" gives "b.tar.gz", "b.tar", ".gz" and "a". The results point into `path`.
std::string_view Name(std::string_view path);
std::string_view Stem(std::string_view path);
std::string_view Extension(std::string_view path);
std::string_view Folder(std::string_view path);

/// Whether a name from outside stays within the folder that it is joined to: not empty, not absolute, no "..".
bool StaysInside(std::string_view relative_path);

}  // namespace Engine::Files

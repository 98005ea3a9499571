// The two folders that the packer makes: the application's, and the content server's.
#pragma once

#include <string>
#include <vector>

#include "pack/content_set.h"

namespace Pack {

struct ApplicationOptions {
  std::string folder;
  Scope scope = Scope::Everything;
  std::string version_url{};  // when set, the application leaves development mode and asks this address
};

/// Bundles of an earlier run are removed.
void WriteApplication(const ContentTree& tree, const ApplicationOptions& options);

struct ServerOptions {
  std::string folder;
  std::string url;        // where the folder will be served
  std::string version{};  // "a.b.c.d.e"; when empty, the last one, raised if the content changed
  std::vector<std::string> login_servers{};
  std::string store_url{};
};

/// Files of earlier runs stay, for players who are in the middle of an update, and so does whatever else the version
/// document holds. The document is written last. Returns the content version.
std::string WriteServer(const ContentTree& tree, const ServerOptions& options);

}  // namespace Pack

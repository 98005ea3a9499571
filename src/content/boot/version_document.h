// What the version document says to one device of one channel.
#pragma once

#include <string>
#include <vector>

#include "content/boot/content_version.h"

namespace App {

struct VersionDocument {
  /// Takes the test values when the channel's test switch is on and lists `device_id`. Throws on text that is no JSON,
  /// on a channel or a required key that is missing or of the wrong type, and on an empty manifest name.
  static VersionDocument Parse(const std::string& text, const std::string& channel, const std::string& device_id);

  std::string content_address;
  ContentVersion version;
  std::vector<std::string> login_servers;
  std::vector<std::string> manifests;
  std::string store_address;
};

}  // namespace App

/*
 * Turns the JSON version document into the values for one device, from one of two sets, test or
 * live. Parse looks up the channel and hands it to Read, which picks the set once and takes the
 * address, version, login servers and manifests from it. Failures of the JSON library leave as
 * Engine::Error.
 */
#include "content/boot/version_document.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/json.h"
#include "engine/base/error.h"

namespace App {
namespace {

using nlohmann::json;
using Texts = std::vector<std::string>;

/// For a key that may be missing or null.
template <class T>
T Optional(const json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? T() : found->get<T>();
}

VersionDocument Read(const json& root, const json& channel, const std::string& device_id) {
  // The white list is looked up only when the switch is not 0. A missing or null list counts as
  // empty, so no device then gets the test values.
  const bool test =
      channel.at("test").get<double>() != 0 && std::ranges::count(Optional<Texts>(channel, "whiteList"), device_id) > 0;
  const json& address = channel.at(test ? "TestCDNAddr" : "CDNAddr");
  // A null address becomes an empty text, but a missing key throws. The test login servers stand
  // at the root, not inside the channel.
  return {.content_address = address.is_null() ? "" : address.get<std::string>(),
          .version = ContentVersion::Parse(channel.at(test ? "TestVersion" : "Version").get<std::string>()),
          .login_servers = (test ? root.at("TestLoginServers") : channel.at("LoginServers")).get<Texts>(),
          .manifests = Optional<Texts>(channel, test ? "TestManifests" : "manifests"),
          .store_address = Optional<std::string>(channel, "StoreAddr")};
}

}  // namespace

VersionDocument VersionDocument::Parse(const std::string& text, const std::string& channel,
                                       const std::string& device_id) {
  try {
    const json root = json::parse(text);
    VersionDocument document = Read(root, root.at(channel), device_id);
    if (std::ranges::count(document.manifests, "") > 0)
      throw Engine::Error("The version document lists a nameless manifest");
    return document;
  } catch (const json::exception& failure) {
    throw Engine::Error("The version document is broken: {}", Engine::JsonMessage(failure));
  }
}

}  // namespace App

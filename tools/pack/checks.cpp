#include "pack/checks.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/text.h"
#include "pack/checks/map_data.h"
#include "pack/checks/units.h"

namespace Pack {
namespace {

/// The list. A new check is one line here, and its declaration in checks.h.
constexpr Check kTreeChecks[] = {
    &Checks::References,  // malformed JSON, and paths to files that are not there
    &Checks::Folders,     // files that were not taken in: editors' backups, and names that a manifest cannot hold
    &Checks::Scripts,     // Lua that does not compile
    &Checks::Templates,   // templates, scenes, materials and other JSON assets, through the client's reader
    &Checks::Media,       // sounds, pictures, models and shaders, through the client's readers
    &Checks::Settings,    // the settings, and the scenes that they name
    &Checks::BootSide,    // what the boot flow looks up before any script runs
    &CheckUnits,          // unit templates: their states, directions and what their animators read
    &CheckMapData,        // the world map's briefs and tile templates, through the client's readers
};

constexpr std::string_view kLinePrefix = "line ";

}  // namespace

std::span<const Check> TreeChecks() { return kTreeChecks; }

Problems CheckTree(const ContentTree& tree) {
  Problems found;
  for (const Check check : TreeChecks()) check(tree, found);
  // Two checks may see the same mistake in a field, as a missing file and as a reference that the reader refuses.
  Problems kept;
  std::set<std::pair<std::string, std::string>> places;
  std::map<std::string, std::string> refused;  // "<file>: <reason>" -> file, of each file reported for itself
  for (const Problem& problem : found.List()) {
    if (problem.where.empty() && !problem.warning) {
      refused.emplace(fmt::format("{}: {}", problem.file, problem.message), problem.file);
    }
  }
  for (const Problem& problem : found.List()) {
    if (!problem.where.empty() && !places.emplace(problem.file, problem.where).second) continue;
    std::string message = problem.message;
    // A field that uses a refused file says so, and leaves the reason to the file's own line.
    if (const auto file = refused.find(message); !problem.where.empty() && file != refused.end()) {
      message = fmt::format("uses {}, which is refused: see there", file->second);
    }
    const auto add = problem.warning ? &Problems::Warning : &Problems::Error;
    (kept.*add)(problem.file, problem.where, message);
  }
  return kept;
}

void CheckAddress(std::string_view option, const std::string& url, Problems& problems) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
  char* scheme = nullptr;
  char* host = nullptr;
  const bool read = parsed && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
  const std::string scheme_text = scheme ? Engine::ToLowerAscii(scheme) : "";
  // The URL parser takes "http:///x" for a host "x"; a game maker meant a path there.
  const bool lone_path = url.find(":///") != std::string::npos;
  const bool good = read && !lone_path && host && *host != '\0' && (scheme_text == "http" || scheme_text == "https");
  curl_free(scheme);
  curl_free(host);
  if (!good) problems.Error(std::string(option), "", fmt::format("'{}' is no http or https address with a host", url));
}

std::string LineAt(std::string_view text, size_t bytes) {
  const std::string_view before = text.substr(0, std::min(bytes == 0 ? 0 : bytes - 1, text.size()));
  return fmt::format("{}{}", kLinePrefix, std::ranges::count(before, '\n') + 1);
}

std::string Describe(const Problem& problem) {
  const std::string_view kind = problem.warning ? "warning: " : "";
  if (problem.where.starts_with(kLinePrefix)) {
    return fmt::format("{}:{}: {}{}", problem.file, problem.where.substr(kLinePrefix.size()), kind, problem.message);
  }
  const std::string_view gap = problem.where.empty() ? "" : ": ";
  return fmt::format("{}: {}{}{}{}", problem.file, problem.where, gap, kind, problem.message);
}

std::string Describe(const Problems& problems) {
  std::string text;
  for (const Problem& problem : problems.List()) text += (text.empty() ? "" : "\n") + Describe(problem);
  return text;
}

void Print(const Problems& problems, std::FILE* out) {
  for (const Problem& problem : problems.List()) fmt::print(out, "{}\n", Describe(problem));
}

}  // namespace Pack

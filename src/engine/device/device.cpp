/*
 * Implements the desktop device: a hashed identifier, the language from the environment, the
 * clipboard through SDL, and the opening of web and store addresses. One installed instance serves
 * all callers. Addresses are checked before the virtual launch step, so a derived device replaces
 * only how they are opened.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 4> kOpenableSchemes{"http://", "https://", "market://", "itms-apps://"};
constexpr size_t kIdentifierBytes = 16;

struct Installed {
  std::unique_ptr<Device> device = std::make_unique<Device>();
};

std::string MachineName() {
  std::string id = Files::Read("/etc/machine-id").value_or("");
  if (!id.empty()) return id;
  // One zeroed byte lies beyond the length passed on, so the name is terminated even when it is
  // cut off.
  std::array<char, HOST_NAME_MAX + 1> host{};
  gethostname(host.data(), HOST_NAME_MAX);
  return host.data();
}

// The first variable that is set and not empty decides. The view points into the environment and
// must not be kept across a change to it.
std::string_view MessageLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value != '\0') return value;
  }
  return {};
}

bool IsOpenable(const std::string& url) {
  const std::string lower = ToLowerAscii(url);
  return std::ranges::any_of(kOpenableSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

Device& Device::Current() { return *Lasting<Installed>().device; }

// Destroys the device before it, so a reference from an earlier `Current()` no longer holds.
void Device::Install(std::unique_ptr<Device> device) { Lasting<Installed>().device = std::move(device); }

std::string Device::UniqueIdentifier() const {
  // Any change to this text, or to the number of bytes kept, gives every device a new identifier.
  // 16 bytes make 32 hex digits.
  const std::string salted = "marchland:" + MachineName();
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kIdentifierBytes, ""));
}

SystemLanguage Device::Language() const {
  const std::string_view locale = MessageLocale();
  if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG")) return SystemLanguage::ChineseSimplified;
  if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
  // Must follow the regional checks, since it matches them too: `zh_CN.UTF-8` has returned above,
  // while `zh_MO` ends here.
  if (locale.starts_with("zh")) return SystemLanguage::Chinese;
  return locale.starts_with("en") ? SystemLanguage::English : SystemLanguage::Other;
}

void Device::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot set the clipboard: {}", SDL_GetError());
}

bool Device::OpenURL(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Error("Refusing to open '{}': it is no web or store address", url);
    return false;
  }
  if (Launch(url)) return true;
  Log::Error("Cannot open {}: no browser could be started", url);
  return false;
}

bool Device::Launch(const std::string& url) {
  std::string opener = "xdg-open";
  std::string address = url;
  // The address is a single argument and passes through no shell. The array needs writable
  // characters, hence the local copies.
  const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // Waiting on a detached thread reaps the child without holding up the caller. Its exit status is
  // dropped, so true means only that the opener started.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace Engine

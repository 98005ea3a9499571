// What the device itself provides: its identity, its language, its network and its browser.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

enum class Platform : int32_t { Linux, Android, Windows, MacOS, IOS, Web };
enum class NetworkReachability : int32_t { NotReachable, ReachableViaCarrierData, ReachableViaLocalNetwork };
enum class SystemLanguage : int32_t { Other, English, Chinese, ChineseSimplified, ChineseTraditional };

/// This class is the desktop; a port to a phone derives from it and installs itself before the first scene.
class Device {
 public:
  static Device& Current();
  static void Install(std::unique_ptr<Device> device);

  virtual ~Device() = default;

  virtual Platform GetPlatform() const { return Platform::Linux; }
  /// A desktop can always reach loopback, so it is never reported offline: a request simply fails.
  virtual NetworkReachability Reachability() const { return NetworkReachability::ReachableViaLocalNetwork; }
  /// The same in every run on this device, and of no use to other applications.
  virtual std::string UniqueIdentifier() const;
  virtual SystemLanguage Language() const;
  /// What notches and rounded corners cover, as five integers between commas. A desktop has no such thing.
  virtual std::optional<std::string> SafeAreaInsets() const { return std::nullopt; }

  /// Needs a window; without one it only warns.
  virtual void SetClipboard(const std::string& text);

  /// Opens a web or store address. Anything else, such as a file or an option, is refused with an error in the log.
  bool OpenURL(const std::string& url);

  /// Once, briefly. A desktop has nothing to shake.
  virtual void Vibrate() {}

 protected:
  virtual bool Launch(const std::string& url);
};

}  // namespace Engine

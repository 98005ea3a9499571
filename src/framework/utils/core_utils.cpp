/*
 * Holds the one input manager, restarts the game scene, reads the safe area and applies a byte
 * table to strings and files. The manager lives in lasting state and is created lazily, so
 * clearing it only postpones the next creation. The table comes from FrameworkSettings at each
 * call, so those settings must provide it before anything is scrambled. File work reads the whole
 * file into memory.
 */
#include "framework/utils/core_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "content/loadables/scene.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/text.h"
#include "engine/bundles/scene_operation.h"
#include "engine/device/device.h"
#include "engine/reflect/type.h"
#include "engine/scene/timers.h"
#include "framework/input/input_manager.h"
#include "framework/utils/framework_settings.h"

namespace Tolvane {
namespace {

constexpr size_t kTableSize = 256;
constexpr size_t kInsetPieces = 5;

struct State {
  std::shared_ptr<InputManager> _inputManager;
};

// Throws when the file cannot be read, so callers never mistake a failure for an empty file.
std::string ReadFile(const std::string& path) {
  std::optional<std::string> bytes = Engine::Files::Read(path);
  if (!bytes) throw Engine::Error("cannot read {}", path);
  return std::move(*bytes);
}

}  // namespace

void CoreUtils::Describe(Engine::Type<CoreUtils>& type) {
  using enum GraphicLevel;
  type.Enum<GraphicLevel>("GraphicLevel", {{"NONE", NONE}, {"LOW", LOW}, {"MEDIUM", MEDIUM}, {"HIGH", HIGH}})
      .StaticProperty("inputManager", &inputManager, &SetInputManager)
      .Static("ClearCore", &ClearCore)
      .Static("GetGraphicLevel", &GetGraphicLevel)
      .Static("SetGraphicLevel", &SetGraphicLevel)
      .Static("getScreenScale", &getScreenScale)
      .Static("setScreenScale", &setScreenScale)
      .Static("RestarGame", &RestarGame)
      .Static("getSafeAreaInsets", &getSafeAreaInsets)
      .Static("getSafeAreaInset", &getSafeAreaInset)
      .Static("Encrypt", &Encrypt)
      .Static("Decrypt", &Decrypt)
      .Static("EncryptFile", &EncryptFile)
      .Static("GetFileMd5", &GetFileMd5);
}

std::shared_ptr<InputManager> CoreUtils::inputManager() {
  auto& manager = Engine::Lasting<State>()._inputManager;
  if (!manager) {
    // Stored before Init runs, so a call to inputManager() from within Init would get this same
    // object and not start a second one.
    manager = std::make_shared<InputManager>();
    manager->Init();
  }
  return manager;
}

void CoreUtils::SetInputManager(std::shared_ptr<InputManager> manager) {
  Engine::Lasting<State>()._inputManager = std::move(manager);
}

void CoreUtils::RestarGame() {
  // Timers go first, so that none set by the old session fires while the scene loads or after it.
  Engine::Timers::CancelAll();
  if (Engine::SceneOperation::LoadAsync("GameApp", Engine::LoadSceneMode::Single)) return;
  Ostrel::Scene::LoadAsync("GameApp.scene");  // its bundle was closed when the game left that scene
}

std::string CoreUtils::getSafeAreaInsets() {
  return Engine::Device::Current().SafeAreaInsets().value_or("0, 0, 0, 0, 1");
}

Engine::Vector4 CoreUtils::getSafeAreaInset() {
  const std::string text = getSafeAreaInsets();
  const std::vector<std::string_view> pieces = Engine::Split(text, ',');
  // The fallback text also has five pieces and so passes this test. Any other count gives a
  // default vector instead of a partly filled one.
  if (pieces.size() != kInsetPieces) return {};
  const auto inset = [&](size_t index) { return static_cast<float>(Engine::Parse<int>(pieces[index])); };
  return {inset(0), inset(1), inset(2), inset(3)};
}

void CoreUtils::Encrypt(std::string& data) {
  const std::vector<int>& table = Framework::FrameworkSettings::Get().chEncpty;
  if (table.size() != kTableSize) throw Engine::Error("FrameworkSettings needs a chEncpty of {} bytes", kTableSize);
  // XOR is its own inverse, which is why Decrypt can simply call this. The table repeats: byte 256
  // uses entry 0 again. The size check above keeps the index within the table, even for empty
  // data.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ table[i % kTableSize]);
}

// Overwrites the file in place, and a second call restores it. A missing file or table throws
// before Write, leaving the file untouched.
void CoreUtils::EncryptFile(const std::string& path) {
  std::string bytes = ReadFile(path);
  Encrypt(bytes);
  Engine::Files::Write(path, bytes);
}

std::string CoreUtils::GetFileMd5(const std::string& path) {
  // Only a missing file gives the empty string; an existing empty file still gets a digest.
  if (!Engine::Files::Exists(path)) return "";
  const std::string bytes = ReadFile(path);
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Engine::Error("MD5 is not available");
  }
  // Two digits for each of the 16 bytes, so 32 characters; the padding turns a byte of 10 into
  // "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Tolvane

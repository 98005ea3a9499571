#include "framework/log/log_manager.h"

#include <filesystem>

#include "engine/application/application.h"
#include "engine/base/log_recorder.h"
#include "engine/reflect/type.h"
#include "framework/utils/framework_settings.h"

namespace Framework {
namespace {

constexpr int kOldestFile = 9;

}  // namespace

void LogManager::Describe(Engine::Type<LogManager>& type) {
  type.StaticProperty("Instance", &Instance)
      .StaticProperty("logFolderPath", &logFolderPath)
      .Property("shouldWriteLog", &LogManager::shouldWriteLog)
      .Static("CreateInst", &CreateInst)
      .Static("GetFileFullPath", &GetFileFullPath)
      .Method("InitLogManager", &LogManager::InitLogManager)
      .Method("RegisterExceptionHandler", &LogManager::RegisterExceptionHandler)
      .Method("RemoveExceptionHandler", &LogManager::RemoveExceptionHandler)
      .Method("SaveAllLog", &LogManager::SaveAllLog);
}

LogManager::LogManager() {
  logFolderPath = Engine::Application::PersistentDataPath() + "/Logs/";
  std::error_code ignored;  // opening the file will tell
  std::filesystem::create_directories(logFolderPath, ignored);
}

void LogManager::CreateInst() {
  if (Instance) return;
  Instance = std::make_shared<LogManager>();
  RotateFiles();
  Instance->InitLogManager();
}

std::string LogManager::GetFileFullPath(int index) {
  return fmt::format("{}clientlog{}.txt", logFolderPath, index > 0 ? std::to_string(index) : "");
}

void LogManager::RotateFiles() {
  std::error_code ignored;  // a file that is missing, or will not move, must not keep the game from starting
  std::filesystem::remove(GetFileFullPath(kOldestFile), ignored);
  for (int index = kOldestFile; index > 0; --index) {
    std::filesystem::rename(GetFileFullPath(index - 1), GetFileFullPath(index), ignored);
  }
}

void LogManager::InitLogManager() {
  const bool listening = logger != nullptr;
  shouldWriteLog = true;
  logger = std::make_unique<FileLog::Logger>(true, GetFileFullPath(0), FrameworkSettings::Get().logFileLimit);
  if (listening) return;
  Engine::Log::AddRecorder(
      [self = Engine::Share(*this)](const std::string& message, const std::string& trace, Engine::LogType) {
        self->logger->Log(message);
        self->logger->Log(trace);
      });
  Engine::Log::AddListener({this, &LogManager::LogCallback});
}

void LogManager::SaveAllLog() {
  FileLog::Logger& file = Engine::Require(logger, "the log file");
  file.Log("Game Exit");
  file.Save(true);
}

void LogManager::LogCallback(const std::string& condition, const std::string& /*stackTrace*/,
                             Engine::LogType type) const {
  if (type == Engine::LogType::Error || type == Engine::LogType::Exception) onExceptionHandler(condition);
}

}  // namespace Framework

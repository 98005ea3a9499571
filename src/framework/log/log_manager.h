// The client log: a copy of the engine's log in a file, for this run and the nine before it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "framework/log/logger.h"

namespace Framework {

class LogManager : public Engine::Shared {
 public:
  using OnExceptionHandler = Engine::Callback<void(const std::string& message)>;

  static void Describe(Engine::Type<LogManager>& type);

  /// Fixes and creates the folder: "Logs" in the writable data folder.
  LogManager();

  /// Moves the older files up by one and starts logging, unless there is an instance already.
  static void CreateInst();
  /// 0 is this run's file.
  static std::string GetFileFullPath(int index);

  /// Opens the file and listens to the engine's log, from then on for the life of the process.
  void InitLogManager();
  /// The one handler hears the message of every error and exception, though not of its own.
  void RegisterExceptionHandler(OnExceptionHandler handler) { onExceptionHandler = std::move(handler); }
  void RemoveExceptionHandler() { onExceptionHandler = nullptr; }

  /// Writes the closing line and closes the file.
  void SaveAllLog();
  void Destroy() { SaveAllLog(); }

  static inline std::shared_ptr<LogManager> Instance;
  /// Ends in "/".
  static inline std::string logFolderPath;
  /// Only kept for Lua.
  bool shouldWriteLog = false;

 private:
  static void RotateFiles();
  /// The message is in the file by now, and so will be whatever the handler logs or throws.
  void LogCallback(const std::string& condition, const std::string& stackTrace, Engine::LogType type) const;

  std::unique_ptr<FileLog::Logger> logger;
  OnExceptionHandler onExceptionHandler;
};

}  // namespace Framework

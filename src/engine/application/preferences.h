// The device's key-value store, in the writable data folder.
#pragma once

#include <string>

/// A key holds one kind of value: asking for another kind gives the fallback. A damaged file reads as empty.
namespace Engine::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Replaces the file atomically if anything changed, so changes made together land together. The application does so
/// at the end of every frame.
void Save();

}  // namespace Engine::Preferences

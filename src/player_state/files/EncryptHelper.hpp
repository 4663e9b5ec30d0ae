#pragma once

#include "player_state/files/DataFile.hpp"

// Scrambles saved values against a casual look. It is no protection against anyone who tries.
namespace EncryptHelper {
// Any bytes come back whole; the scrambled ones need not be UTF-8.
std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view scrambled);

// From here on, whatever reads a number throws `std::invalid_argument` when it finds none.
std::string EncryptInt(int value);
std::string EncryptFloat(float value);
int DecryptInt(std::string_view scrambled);
float DecryptFloat(std::string_view scrambled);

// In the preference store.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);

// In files of the data folder.
void SaveInt(const std::filesystem::path& path, int value);
void SaveFloat(const std::filesystem::path& path, float value);
int LoadInt(const std::filesystem::path& path);
float LoadFloat(const std::filesystem::path& path);

template <class T>
void SaveObject(const std::filesystem::path& path, const T& data) {
    DataFile(path, Scrambled::Yes).WriteObject(data);
}
template <class T>
T LoadObject(const std::filesystem::path& path) {
    return DataFile(path, Scrambled::Yes).ReadObject<T>();
}
template <class T>
void SaveList(const std::filesystem::path& path, const std::vector<T>& list) {
    DataFile(path, Scrambled::Yes).WriteList(list);
}
// A missing file is first made from `defaultList`.
template <class T>
std::vector<T> LoadList(const std::filesystem::path& path, const std::vector<T>& defaultList) {
    return DataFile(path, Scrambled::Yes).ReadList(defaultList);
}
} // namespace EncryptHelper

#pragma once

#include "engine/core/Files.hpp"
#include "player_state/files/DataFile.hpp"

// Records and lists of them as JSON files in the data folder. `DataFile` says how these fail.
namespace SavingDataWithJson {
using FilePath = std::filesystem::path;

template <class T>
void SaveData(const T& data, const FilePath& path) {
    DataFile(path, Scrambled::No).WriteObject(data);
}
template <class T>
void SaveDataWithEncrypt(const T& data, const FilePath& path) {
    DataFile(path, Scrambled::Yes).WriteObject(data);
}
// To `path` as it stands, not below the data folder.
template <class T>
void SaveAsset(const T& data, const FilePath& path) {
    ReplaceFile(path, ToJson(data).Dump());
}

template <class T>
T LoadData(const FilePath& path) {
    return DataFile(path, Scrambled::No).ReadObject<T>();
}
template <class T>
T LoadDataWithEncrypt(const FilePath& path) {
    return DataFile(path, Scrambled::Yes).ReadObject<T>();
}

template <class T>
void SaveListData(const std::vector<T>& data, const FilePath& path) {
    DataFile(path, Scrambled::No).WriteList(data);
}
template <class T>
void SaveListDataWithEncrypt(const std::vector<T>& data, const FilePath& path) {
    DataFile(path, Scrambled::Yes).WriteList(data);
}

template <class T>
std::vector<T> LoadListData(const FilePath& path) {
    return DataFile(path, Scrambled::No).ReadList<T>();
}
// These two first make a missing file from `defaultValue`.
template <class T>
std::vector<T> LoadListData(const FilePath& path, const std::vector<T>& defaultValue) {
    return DataFile(path, Scrambled::No).ReadList(defaultValue);
}
template <class T>
std::vector<T> LoadListDataWithDecrypt(const FilePath& path, const std::vector<T>& defaultValue) {
    return DataFile(path, Scrambled::Yes).ReadList(defaultValue);
}
} // namespace SavingDataWithJson

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "player_state/files/JsonHelper.hpp"

enum class Scrambled { No, Yes };

// A file in the data folder, read and replaced whole. Reading one that is missing throws a `std::system_error`, and so
// does a save that fails, which leaves the old file.
class DataFile {
public:
    DataFile(const std::filesystem::path& path, Scrambled scrambled);

    std::string Read() const;
    void Write(std::string_view text) const;

    template <class T>
    T ReadObject() const {
        return FromJson<T>(Json::Parse(Read()));
    }
    template <class T>
    void WriteObject(const T& data) const {
        Write(ToJson(data).Dump());
    }

    template <class T>
    std::vector<T> ReadList() const {
        return JsonHelper::FromJson<T>(Read());
    }
    // A missing file is first made from `defaultList`.
    template <class T>
    std::vector<T> ReadList(const std::vector<T>& defaultList) const {
        if (!std::filesystem::exists(location)) WriteList(defaultList);
        return ReadList<T>();
    }
    template <class T>
    void WriteList(const std::vector<T>& list) const {
        Write(JsonHelper::ToJson(list));
    }

private:
    std::filesystem::path location;
    Scrambled scrambled;
};

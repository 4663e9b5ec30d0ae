#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Json.hpp"

// The files of the content folders by resource path, each parsed once. Any thread may use it.
class ContentFiles {
public:
    void SetFolders(std::vector<std::filesystem::path> value);

    // Empty when there is no such file.
    std::filesystem::path Locate(std::string_view path);
    std::vector<std::string> AllPaths();

    // Throws a `ContentError` when the file is missing or is not JSON.
    std::shared_ptr<const Json> Parsed(std::string_view path);
    // Parses a file and every file that it names. Mistakes are left for the load proper to report.
    // After each file it tells what share of those found so far is done, which may fall as it finds more.
    void Prefetch(std::string_view path, const std::function<void(float)>& onProgress);
    // Drops the parsed text once it has been turned into objects.
    void Forget();

private:
    void Scan();
    void CollectFilesNamedIn(const Json& json, std::vector<std::string>& paths);

    std::recursive_mutex mutex;
    std::vector<std::filesystem::path> folders;
    std::map<std::string, std::filesystem::path, std::less<>> index;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> parsed;
};

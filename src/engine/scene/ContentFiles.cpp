/*
 * Finds content files by resource path and keeps their parsed JSON. `Scan` fills the index on
 * first need, `Locate` looks paths up in it, and `Parsed` caches documents for `Prefetch` and
 * other callers. One mutex guards folders, index and cache; `Parsed` calls `Locate` while holding
 * it, so it must allow the same thread to lock it again.
 */
#include "engine/scene/ContentFiles.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/core/Files.hpp"

namespace fs = std::filesystem;

void ContentFiles::SetFolders(std::vector<fs::path> value) {
    const std::scoped_lock lock(mutex);
    folders = std::move(value);
    index.clear();
    parsed.clear();
}

// Paths are only ever looked up in this index, so none can lead out of the content folders.
void ContentFiles::Scan() {
    // The caller holds the lock.
    if (!index.empty()) return;
    for (const fs::path& folder : folders) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
            // An editor's backup has the resource path of its original.
            if (!entry.is_regular_file() || entry.path().native().ends_with('~')) continue;
            // In a folder `content`, the file `content/ui/menu.json` becomes `ui/menu`. The first
            // entry for a path stays, so earlier folders take precedence over later ones.
            index.try_emplace(entry.path().lexically_relative(folder).replace_extension().string(), entry.path());
        }
    }
}

fs::path ContentFiles::Locate(std::string_view path) {
    const std::scoped_lock lock(mutex);
    Scan();
    const auto found = index.find(path);
    return found == index.end() ? fs::path() : found->second;
}

std::vector<std::string> ContentFiles::AllPaths() {
    const std::scoped_lock lock(mutex);
    Scan();
    std::vector<std::string> paths;
    for (const auto& [path, file] : index) paths.push_back(path);
    return paths;
}

std::shared_ptr<const Json> ContentFiles::Parsed(std::string_view path) {
    const std::scoped_lock lock(mutex);
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    const std::optional<std::string> text = ReadFile(Locate(path));
    if (!text) throw ContentError(fmt::format("{}.json: the file cannot be read", path));
    try {
        // Shared ownership lets a caller keep its document after `Forget` empties the cache. A
        // failed parse is not remembered.
        return parsed.emplace(path, std::make_shared<const Json>(Json::Parse(*text))).first->second;
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}.json: {}", path, error.what()));
    }
}

void ContentFiles::Prefetch(std::string_view path, const std::function<void(float)>& onProgress) {
    std::vector<std::string> paths{std::string(path)};
    for (std::size_t done = 0; done < paths.size();) {
        try {
            // `done` goes up before `Parsed` can throw, so an unreadable file is passed over once
            // and not retried for ever.
            CollectFilesNamedIn(*Parsed(paths[done++]), paths);
        } catch (const ContentError&) {
            continue;
        }
        // The list grows on the way, so progress can stall or fall: 1 of 4 may be followed by 2 of
        // 8.
        onProgress(static_cast<float>(done) / static_cast<float>(paths.size()));
    }
}

void ContentFiles::CollectFilesNamedIn(const Json& json, std::vector<std::string>& paths) {
    if (const auto* text = json.As<std::string>()) {
        // The search for duplicates also ends cycles of files that name each other.
        if (Locate(*text).extension() == ".json" && std::ranges::find(paths, *text) == paths.end()) {
            paths.push_back(*text);
        }
    } else if (const auto* items = json.As<Json::Array>()) {
        for (const Json& item : *items) CollectFilesNamedIn(item, paths);
    } else if (const auto* members = json.As<Json::Members>()) {
        for (const Json::Member& member : *members) CollectFilesNamedIn(member.value, paths);
    }
}

void ContentFiles::Forget() {
    const std::scoped_lock lock(mutex);
    parsed.clear();
}

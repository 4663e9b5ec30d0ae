#pragma once

#include <map>
#include <set>

#include "engine/content/Asset.hpp"
#include "engine/scene/ContentFiles.hpp"
#include "engine/scene/Lifecycle.hpp"

// Owns what has been loaded. Game code goes through `Resources`.
class ResourceStore {
public:
    static ResourceStore& Instance();

    ContentFiles files;

    Object* Load(std::string_view path);
    std::vector<Lifecycle::Tree> BuildScene(std::string_view path);
    // Its fields are still being read, so it can be referred to but not yet copied.
    bool IsLoading(std::string_view path) const { return loading.contains(path); }
    void Keep(std::unique_ptr<Asset> asset) { madeByCode.push_back(std::move(asset)); }
    void Clear();

private:
    struct Unchecked {
        Ref<Object> object;
        std::string file;
    };

    template <class Work>
    void WhileLoading(const std::string& path, Work work);
    void Decode(const std::string& path, const std::filesystem::path& file);
    void ReadAsset(const std::string& path, const Json& json);
    void ReadTemplate(const std::string& path, const Json& json);
    void CheckLater(const SceneObject& root, const std::string& path);
    void CheckAll();

    std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded;
    std::vector<std::unique_ptr<Asset>> madeByCode;
    std::set<std::string, std::less<>> loading;
    std::vector<Unchecked> unchecked;
};

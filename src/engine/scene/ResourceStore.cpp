/*
 * Loads assets, templates and scenes, and keeps the first two by path so that later requests get
 * the same object. Load picks Decode, ReadAsset or ReadTemplate by the file's extension and its
 * "type" member. Each runs inside WhileLoading, which tracks nested loads, and leaves its objects
 * in `unchecked` for CheckAll. BuildScene works likewise but hands its roots to the caller.
 */
#include "engine/scene/ResourceStore.hpp"

#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/TreeReader.hpp"

namespace {

ResourceStore& store = ProcessWide<ResourceStore>();

// Runs a type's own checks, whose complaints do not know where they are.
template <class Check>
void CheckAt(const std::string& place, Check check) {
    try {
        check();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace

ResourceStore& ResourceStore::Instance() {
    return store;
}

// Files refer to each other in circles, so an object is listed before its fields are read, and validated only once
// the outermost load is complete.
template <class Work>
void ResourceStore::WhileLoading(const std::string& path, Work work) {
    // Leaves no trace of this path, so a later Load starts over instead of returning a half-read
    // object.
    const auto abandon = [&] {
        loading.erase(path);
        loaded.erase(path);
        unchecked.clear();
    };
    loading.insert(path);
    try {
        work();
        // Suppose a and b refer to each other. Loading a starts b, whose reference finds a in
        // `loaded`. When b ends, `loading` still holds a, so nothing is validated yet; when a ends
        // it is empty, and both are checked.
        loading.erase(path);
        if (loading.empty()) CheckAll();
    } catch (const JsonError& error) {
        abandon();
        throw ContentError(error.what());
    } catch (...) {
        abandon();
        throw;
    }
}

Object* ResourceStore::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
    const std::filesystem::path file = files.Locate(path);
    if (file.empty()) return nullptr;
    // Reached only while the path is being loaded but has no object listed yet, as when building a
    // template calls for that same template. There is nothing to hand out then.
    if (IsLoading(path)) throw ContentError(fmt::format("{}.json: it is built from itself", path));

    const std::string key(path);
    WhileLoading(key, [&] {
        if (file.extension() != ".json") return Decode(key, file);
        const std::shared_ptr<const Json> json = files.Parsed(key);
        if (json->Find("type")) return ReadAsset(key, *json);
        ReadTemplate(key, *json);
    });
    return loaded.at(key).get();
}

void ResourceStore::Decode(const std::string& path, const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    CheckAt(path + extension, [&] {
        const FileDecoder decode = TypeRegistry::FindDecoder(extension);
        std::optional<std::string> bytes = ReadFile(file);
        if (!decode || !bytes) throw ContentError(decode ? "the file cannot be read" : "unknown kind of file");
        // The cast relies on RegisterFileType, which accepts only decoders of types derived from
        // Asset.
        auto& asset = static_cast<Asset&>(*(loaded[path] = decode(std::move(*bytes))));
        asset.resourcePath = path;
        asset.OnLoaded();
        unchecked.push_back({asset, path + extension});
    });
}

void ResourceStore::ReadAsset(const std::string& path, const Json& json) {
    ContentReader reader(path + ".json: ");
    const std::string& typeName = reader.Text(*json.Find("type"));
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // The object is listed before its kind is known. If it is no asset, the failure passes through
    // WhileLoading, which removes it again.
    auto* asset = type ? dynamic_cast<Asset*>((loaded[path] = type->create()).get()) : nullptr;
    if (!asset) reader.Fail(fmt::format("\"{}\" is not an asset type", typeName));

    Json::Members fields = reader.Members(json);
    std::erase_if(fields, [](const Json::Member& member) { return member.key == "type"; });
    asset->resourcePath = path;
    type->read(Json(std::move(fields)), *asset, reader);
    CheckAt(path + ".json", [&] { asset->OnLoaded(); });
    unchecked.push_back({asset, path + ".json"});
}

void ResourceStore::ReadTemplate(const std::string& path, const Json& json) {
    TreeReader reader(path);
    // Listed after the tree is built but before its fields are read, so that fields may lead back
    // to this template.
    const auto& root = static_cast<SceneObject&>(*(loaded[path] = reader.BuildTemplate(json)));
    reader.ReadFields();
    const Json* abstract = json.Find("abstract");
    // Only a literal true exempts a template from validation; with `"abstract": false` it is still
    // checked.
    if (!abstract || *abstract != Json(true)) CheckLater(root, path);
}

std::vector<Lifecycle::Tree> ResourceStore::BuildScene(std::string_view path) {
    const std::string key(path);
    std::vector<Lifecycle::Tree> roots;
    WhileLoading(key, [&] {
        const std::shared_ptr<const Json> json = files.Parsed(key);
        TreeReader reader(key);
        roots = reader.BuildScene(*json);
        reader.ReadFields();
        for (const Lifecycle::Tree& root : roots) CheckLater(*root, key);
    });
    files.Forget();
    return roots;
}

// Inactive objects are included, so mistakes in them show at load time and not when they are first
// switched on.
void ResourceStore::CheckLater(const SceneObject& root, const std::string& path) {
    for (Component* component : root.GetAllInChildren<Component>(Inactive::Include)) {
        unchecked.push_back({component, path + ".json"});
    }
}

void ResourceStore::CheckAll() {
    for (const Unchecked& item : std::exchange(unchecked, {})) {
        try {
            if (item.object) item.object->Validate();
        } catch (const ContentError& error) {
            // A component's message also gets its object's path and its type, in the form "file:
            // object path: type: message". An asset's gets just the file.
            const auto* component = dynamic_cast<const Component*>(item.object.Get());
            if (!component) throw ContentError(fmt::format("{}: {}", item.file, error.what()));
            throw ContentError(fmt::format("{}: {}: {}: {}", item.file, component->Owner().PathName(),
                                           ShortTypeName(component->Type().type), error.what()));
        }
    }
}

void ResourceStore::Clear() {
    loaded.clear();
    madeByCode.clear();
}

void Resources::SetFolders(std::vector<std::filesystem::path> folders) {
    store.files.SetFolders(std::move(folders));
}

bool Resources::Exists(std::string_view path) {
    return !store.files.Locate(path).empty();
}

std::vector<std::string> Resources::AllPaths() {
    return store.files.AllPaths();
}

Object* Resources::LoadObject(std::string_view path) {
    return store.Load(path);
}

void Resources::Keep(std::unique_ptr<Asset> asset) {
    store.Keep(std::move(asset));
}

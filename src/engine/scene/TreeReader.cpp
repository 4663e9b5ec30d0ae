/*
 * Turns the JSON of a template or scene into dormant object trees, in two passes. BuildTemplate or
 * BuildScene comes first: Build makes an object new, as a copy of its base or from an included
 * file, Apply sets its own fields and children, and AddComponent only notes the component's fields
 * in `unread`. ReadFields then fills them in through a ContentReader, so a reference may name an
 * object built after the component. The JSON and the trees must live until then, as `unread` holds
 * plain pointers into both. Code after a Fail counts on it not returning.
 */
#include "engine/scene/TreeReader.hpp"

#include <fmt/core.h>

#include "engine/content/ReadValue.hpp"
#include "engine/scene/ResourceStore.hpp"

namespace {

// The object itself, or else its first component that will do.
Object* Acceptable(Object& object, Reader::Accepts accepts) {
    if (accepts(object)) return &object;
    if (const auto* owner = dynamic_cast<const SceneObject*>(&object)) {
        for (const auto& component : owner->Components()) {
            if (accepts(*component)) return component.get();
        }
    }
    return nullptr;
}

void CollectMatches(SceneObject& object, std::string_view path, Reader::Accepts accepts, std::vector<Object*>& found) {
    if (object.HasPathEnding(path)) {
        // Every match is collected, so that FindNearest can tell one from several. An object with
        // the right path but nothing acceptable does not count and causes no clash.
        if (Object* match = Acceptable(object, accepts)) found.push_back(match);
    }
    for (SceneObject* child : object.Children()) CollectMatches(*child, path, accepts, found);
}

std::string LastName(const std::string& path) {
    // Without a slash, rfind gives npos and the addition wraps to 0, which keeps the whole path;
    // "UI/Shop" gives "Shop".
    return path.substr(path.rfind('/') + 1);
}

template <class T>
T Parsed(const Json& from, Reader& reader) {
    T value{};
    ReadValue(from, value, reader);
    return value;
}

} // namespace

Object& ContentReader::Resolve(const std::string& reference, Accepts accepts, const std::type_info& wanted) {
    Object* target = nullptr;
    if (!reference.starts_with('#')) {
        Object* loaded = ResourceStore::Instance().Load(reference);
        if (!loaded) Fail(fmt::format("there is no resource \"{}\"", reference));
        target = Acceptable(*loaded, accepts);
    } else if (holder) {
        // A lone "#" means the holder. Without a holder, a "#" reference stays unresolved and
        // fails below.
        target = reference == "#" ? Acceptable(*holder, accepts) : FindNearest(reference.substr(1), accepts);
    }
    if (!target) Fail(fmt::format("\"{}\" names no {}", reference, ShortTypeName(wanted)));
    return *target;
}

Object* ContentReader::FindNearest(std::string_view path, Accepts accepts) const {
    std::vector<Object*> found;
    // The search widens from the holder's own branch to its parent's and so on, and stops at the
    // first scope with a match. A component on StoreItem3 thus gets its own Icon for "#Icon"
    // though StoreItem4 has one too, while two in the same scope are an error.
    for (SceneObject* scope = holder; scope && found.empty(); scope = scope->Parent()) {
        CollectMatches(*scope, path, accepts, found);
    }
    if (found.empty()) {
        // The other roots of a scene are reached only here, since the walk up ends at the holder's
        // own root.
        for (SceneObject* root : roots) CollectMatches(*root, path, accepts, found);
    }
    if (found.size() > 1) Fail(fmt::format("\"#{}\" matches {} objects", path, found.size()));
    return found.empty() ? nullptr : found.front();
}

Lifecycle::Tree TreeReader::BuildTemplate(const Json& json) {
    Lifecycle::Tree root = Build(json, LastName(openFiles.back()), {});
    roots.push_back(root.get());
    return root;
}

std::vector<Lifecycle::Tree> TreeReader::BuildScene(const Json& json) {
    const Reader reader = ReaderAt({});
    const Json* objects = json.Find("objects");
    if (!objects || reader.Members(json).size() != 1) reader.Fail("a scene has \"objects\" and nothing else");
    std::vector<Lifecycle::Tree> trees;
    for (const Json& node : reader.Items(*objects)) roots.push_back(trees.emplace_back(Build(node, {}, {})).get());
    return trees;
}

void TreeReader::ReadFields() {
    for (const auto& [component, fields, file] : unread) {
        SceneObject& owner = component->Owner();
        const TypeInfo& type = component->Type();
        // `file` is where the fields were written, which may be an included file, so messages name
        // the right one.
        ContentReader reader(fmt::format("{}.json: {}: {}", file, owner.PathName(), ShortTypeName(type.type)), &owner,
                             roots);
        type.read(*fields, *component, reader);
    }
}

// `name` is what the object is called unless it names itself; without one, it is called after what it extends.
Lifecycle::Tree TreeReader::Build(const Json& node, std::string name, const std::string& outerPath) {
    const Reader reader = ReaderAt(outerPath);
    if (const Json* include = node.Find("include")) return Include(reader.Text(*include), node, outerPath);
    if (const Json* ownName = node.Find("name")) name = reader.Text(*ownName);

    Lifecycle::Tree object;
    if (const Json* extends = node.Find("extends")) {
        const std::string& basePath = reader.Text(*extends);
        ResourceStore& store = ResourceStore::Instance();
        // A base that is still loading would need this very object to finish, as when A extends B
        // and B extends A.
        if (store.IsLoading(basePath)) reader.Fail(fmt::format("cannot extend \"{}\", which leads here", basePath));
        const auto* base = dynamic_cast<const SceneObject*>(store.Load(basePath));
        if (!base) reader.Fail(fmt::format("there is no template \"{}\" to extend", basePath));
        object = Lifecycle::CopyDormant(*base);
        if (!name.empty()) object->SetName(name);
    } else {
        if (name.empty()) reader.Fail("an object needs a name");
        object = Lifecycle::CreateDormant(name);
    }
    Apply(node, *object, outerPath.empty() ? object->Name() : outerPath + '/' + object->Name());
    return object;
}

Lifecycle::Tree TreeReader::Include(const std::string& path, const Json& node, const std::string& outerPath) {
    const Reader reader = ReaderAt(outerPath);
    ContentFiles& files = ResourceStore::Instance().files;
    if (reader.Members(node).size() != 1) reader.Fail("an include stands alone");
    if (files.Locate(path).empty()) reader.Fail(fmt::format("there is no file \"{}\" to include", path));
    // Only the files open now count, so a file may be included twice side by side but not inside
    // itself, directly or through others.
    if (std::ranges::count(openFiles, path) > 0) reader.Fail(fmt::format("\"{}\" includes itself", path));

    // Kept in `included` because `unread` points into this JSON until ReadFields has run.
    const Json& json = *included.emplace_back(files.Parsed(path));
    openFiles.push_back(path);
    Lifecycle::Tree object = Build(json, LastName(path), outerPath);
    openFiles.pop_back();
    return object;
}

void TreeReader::Apply(const Json& node, SceneObject& object, const std::string& path) {
    Reader reader = ReaderAt(path);
    // Counted before this node adds children, so AddChild can tell those from the ones copied from
    // a base. A fresh object has 0.
    const int inherited = object.ChildCount();
    for (const auto& [key, value] : reader.Members(node)) {
        const Reader::Step step(reader, key);
        if (key == "active") {
            object.SetActive(Parsed<bool>(value, reader));
        } else if (key == "layer") {
            object.SetLayer(static_cast<int>(reader.WholeNumber(value, 0, 31)));
        } else if (key == "position") {
            object.SetLocalPosition(Parsed<Vec3>(value, reader));
        } else if (key == "rotation") {
            object.SetLocalRotation(Parsed<Quat>(value, reader));
        } else if (key == "scale") {
            object.SetLocalScale(Parsed<Vec3>(value, reader));
        } else if (key == "components") {
            for (const Json::Member& entry : reader.Members(value)) AddComponent(entry, object, reader);
        } else if (key == "children") {
            for (const Json& child : reader.Items(value)) AddChild(child, object, inherited, path);
        } else if (key != "name" && key != "extends" && key != "abstract") {
            // Build has already used the name and the base, and "abstract" has no effect here.
            // Refusing the rest keeps a misspelt key from passing unnoticed.
            reader.Fail("an object has no such field");
        }
    }
}

void TreeReader::AddComponent(const Json::Member& entry, SceneObject& object, Reader& reader) {
    const TypeInfo* type = TypeRegistry::Find(entry.key);
    if (!type || !type->copy) reader.Fail(fmt::format("\"{}\" is not a component type", entry.key));
    const auto& components = object.Components();
    // A type that the object already has, as from its base, is reused: the entry changes that
    // component instead of adding a second.
    const auto existing = std::ranges::find_if(components, [&](const auto& each) { return &each->Type() == type; });
    Component& component = existing == components.end() ? object.Add(*type) : **existing;
    unread.push_back({&component, &entry.value, openFiles.back()});
}

// A name that matches one of the first `inherited` children, or a path into them, changes that object.
void TreeReader::AddChild(const Json& node, SceneObject& parent, int inherited, const std::string& path) {
    const Reader reader = ReaderAt(path);
    if (const Json* nameField = node.Find("name")) {
        const std::string& name = reader.Text(*nameField);
        const bool isPath = name.find('/') != std::string::npos;
        SceneObject* existing = parent.FindChild(name);
        // With two inherited children, an "Icon" at index 0 is changed, but a "Badge" that this
        // node added sits at index 2, so a second "Badge" becomes another child. This relies on
        // Attach adding at the end.
        if (existing && (isPath || existing->SiblingIndex() < inherited)) {
            if (node.Find("extends")) reader.Fail(fmt::format("\"{}\" is inherited and cannot extend", name));
            return Apply(node, *existing, path + '/' + name);
        }
        if (isPath) reader.Fail(fmt::format("there is no \"{}\" to change", name));
    }
    Lifecycle::Attach(Build(node, {}, path), parent);
}

Reader TreeReader::ReaderAt(const std::string& path) const {
    return Reader(path.empty() ? openFiles.back() + ".json: " : fmt::format("{}.json: {}: ", openFiles.back(), path));
}

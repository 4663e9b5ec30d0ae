#pragma once

#include <span>

#include "engine/content/Reader.hpp"
#include "engine/scene/Lifecycle.hpp"

// A reader that resolves references: resource paths, and for a component's fields the objects of its own file.
class ContentReader : public Reader {
public:
    explicit ContentReader(std::string place, SceneObject* holder = nullptr, std::span<SceneObject* const> roots = {})
        : Reader(std::move(place)), holder(holder), roots(roots) {}

    Object& Resolve(const std::string& reference, Accepts accepts, const std::type_info& wanted) override;

private:
    Object* FindNearest(std::string_view path, Accepts accepts) const;

    SceneObject* holder;
    std::span<SceneObject* const> roots;
};

// Builds the dormant objects of one template or scene file. Fields are read in a second pass, when everything that
// they can refer to exists.
class TreeReader {
public:
    explicit TreeReader(std::string path) : openFiles{std::move(path)} {}

    Lifecycle::Tree BuildTemplate(const Json& json);
    std::vector<Lifecycle::Tree> BuildScene(const Json& json);
    void ReadFields();

private:
    struct Unread {
        Component* component;
        const Json* fields;
        std::string file;
    };

    Lifecycle::Tree Build(const Json& node, std::string name, const std::string& outerPath);
    Lifecycle::Tree Include(const std::string& path, const Json& node, const std::string& outerPath);
    void Apply(const Json& node, SceneObject& object, const std::string& path);
    void AddComponent(const Json::Member& entry, SceneObject& object, Reader& reader);
    void AddChild(const Json& node, SceneObject& parent, int inherited, const std::string& path);
    Reader ReaderAt(const std::string& path) const;

    std::vector<std::string> openFiles; // the file being read, last, and those that include it
    std::vector<std::shared_ptr<const Json>> included;
    std::vector<SceneObject*> roots;
    std::vector<Unread> unread;
};

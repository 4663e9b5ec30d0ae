#pragma once

#include <vector>

#include "engine/scene/SceneObject.hpp"

// A value per scene object, found in constant time by the object's id. An entry ends with its object.
template <class Value>
class ObjectTable {
public:
    Value* Find(const SceneObject& object) {
        const Object::Id id = object.GetId();
        return id.slot < rows.size() && rows[id.slot].object.GetId() == id ? &rows[id.slot].value : nullptr;
    }

    void Set(SceneObject& object, Value value) {
        const std::uint32_t slot = object.GetId().slot;
        if (slot >= rows.size()) rows.resize(slot + 1);
        rows[slot] = {object, value};
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Row& row : rows) {
            if (row.object) visit(*row.object, row.value);
        }
    }

    void Clear() { rows.clear(); }

private:
    struct Row {
        Ref<SceneObject> object;
        Value value{};
    };

    std::vector<Row> rows;
};

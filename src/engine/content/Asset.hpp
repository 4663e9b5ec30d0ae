#pragma once

#include <string>

#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

// Shared data, loaded once by resource path and kept until the engine shuts down. Its file is a JSON object with
// a "type" and that type's fields, or a file of a kind given to `RegisterFileType`.
class Asset : public Object {
public:
    // Empty for an asset made by code.
    const std::string& ResourcePath() const { return resourcePath; }

protected:
    // Runs when the fields have been read: the place to bake whatever follows from them.
    virtual void OnLoaded() {}

private:
    friend class ResourceStore;

    std::string resourcePath;
};

#pragma once

#include <filesystem>
#include <string_view>

#include "engine/content/Json.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/DataFiles.hpp"
#include "sdk/local/ServiceFault.hpp"

// What the local services have in common.
namespace LocalServices {
// Whether an operation that a real service would need the network for goes through.
bool GetsThrough(ServiceFault fault);

// A file in the data folder, by one of the names in `DataFiles`; empty when the engine runs without one.
std::filesystem::path DataFile(std::string_view name);
// Null when the file is missing or damaged.
Json Recall(const std::filesystem::path& file);
// From any thread. A failure is logged and leaves the old file.
void Remember(const std::filesystem::path& file, const Json& value);

// An instance of the template "Overlays/" plus `name` below `stage`. Throws a `ContentError` when there is none.
SceneObject& Present(std::string_view name, SceneObject& stage);
// It leaves the screen at once, even while the game stands still.
void Dismiss(SceneObject& overlay);
} // namespace LocalServices

/*
 * Gives the local services their shared helpers: a check for simulated faults and lost
 * connections, JSON files that tolerate failure, and overlays made from templates. File trouble is
 * logged and play goes on, while a missing template throws.
 */
#include "sdk/local/LocalSupport.hpp"

#include <system_error>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Resources.hpp"

namespace LocalServices {

bool GetsThrough(ServiceFault fault) {
    return !IsFailing(fault) && Device::IsReachable();
}

std::filesystem::path DataFile(std::string_view name) {
    const std::filesystem::path& folder = Application::DataFolder();
    // Joining the name to an empty folder would give a path in the working directory. The empty
    // path makes Remember write nothing.
    return folder.empty() ? folder : folder / name;
}

Json Recall(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    try {
        if (text) return Json::Parse(*text);
    } catch (const JsonError& error) {
        // Damaged text ends as a null value, just like a missing file, but leaves a warning.
        LogWarning("Ignoring {}: {}", file.string(), error.what());
    }
    return {};
}

void Remember(const std::filesystem::path& file, const Json& value) {
    try {
        if (!file.empty()) ReplaceFile(file, value.Dump());
    } catch (const std::system_error& error) {
        LogWarning("{}", error.what());
    }
}

SceneObject& Present(std::string_view name, SceneObject& stage) {
    const std::string path = fmt::format("Overlays/{}", name);
    const SceneObject* original = Resources::Load<SceneObject>(path);
    if (!original) throw ContentError("There is no template " + path);
    SceneObject& overlay = Instantiate(*original, &stage);
    return overlay;
}

void Dismiss(SceneObject& overlay) {
    // Deactivating comes first, so the overlay is gone without waiting for its destruction, and
    // LocalConsent can tell that its form no longer runs.
    overlay.SetActive(false);
    Destroy(overlay);
}

} // namespace LocalServices

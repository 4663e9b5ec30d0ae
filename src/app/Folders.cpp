/*
 * Works out where content is read from and where saves and settings live, using the program's own
 * path and the environment. For the user's folders an absolute XDG variable wins over the home
 * folder. An empty path means that neither is known: `UserData` makes that an error, while the
 * settings functions pass it on.
 */
#include "app/Folders.hpp"

#include <cstdlib>

#include "engine/core/Errors.hpp"

namespace fs = std::filesystem;

namespace {

// A relative or empty value counts as unset.
fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

// Empty when neither the variable nor the home folder is known.
fs::path UserFolder(const char* variable, const char* belowHome) {
    if (const fs::path base = FromEnvironment(variable); !base.empty()) return base / "mergehold";
    const fs::path home = FromEnvironment("HOME");
    return home.empty() ? home : home / belowHome / "mergehold";
}

} // namespace

fs::path Folders::Content() {
    return ContentFor(fs::read_symlink("/proc/self/exe"));
}

fs::path Folders::ContentFor(const fs::path& program) {
    std::error_code error;
    // With the error code a folder that does not exist makes this false instead of throwing, and
    // the installed layout is tried next.
    if (fs::equivalent(program.parent_path(), MERGEHOLD_BUILT_PROGRAMS, error)) return MERGEHOLD_SOURCE_CONTENT;
    fs::path installed = (program.parent_path() / MERGEHOLD_INSTALLED_CONTENT).lexically_normal();
    if (!fs::is_directory(installed, error)) {
        throw FatalError("the game's content is missing: " + program.filename().string() + " needs the folder " +
                         installed.string() + ", which is installed with it");
    }
    return installed;
}

fs::path Folders::UserData() {
    fs::path folder = UserFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty()) throw FatalError("there is no home folder to save in; name a folder with --data-dir");
    return folder;
}

fs::path Folders::UserConfig() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

fs::path Folders::UserSettingsFile() {
    const fs::path folder = UserConfig();
    // An empty folder joined to the file name would give a relative path, read from the working
    // folder.
    return folder.empty() ? folder : folder / "settings.json";
}

/*
 * Holds one process-wide set of the faults switched on: the `services.fail` setting and SetFailing
 * change it, and IsFailing reads it.
 */
#include "sdk/local/ServiceFault.hpp"

#include <optional>
#include <set>
#include <sstream>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Setting.hpp"

namespace {

std::set<ServiceFault>& faults = ProcessWide<std::set<ServiceFault>>();

// Adds to the set without clearing it. Parsing stops at the first unknown name, and names before
// it stay in the set.
bool FailAll(std::string_view names) {
    std::istringstream list{std::string(names)};
    for (std::string name; std::getline(list, name, ',');) {
        const std::optional<ServiceFault> fault = ParseEnum<ServiceFault>(name);
        if (!fault) return false;
        faults.insert(*fault);
    }
    return true;
}

// The constant exists so that its initialiser declares the setting during static initialisation.
[[maybe_unused]] const bool declared = [] {
    Settings::Declare("services.fail", FailAll);
    return true;
}();

} // namespace

void LocalServices::SetFailing(ServiceFault fault, bool failing) {
    if (failing) {
        faults.insert(fault);
    } else {
        faults.erase(fault);
    }
}

bool LocalServices::IsFailing(ServiceFault fault) {
    return faults.contains(fault);
}

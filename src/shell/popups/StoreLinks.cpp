/*
 * Builds the store links by joining a prefix to a configured value at each call. Both game links
 * take the same package id, so the app and the web site lead to the same entry.
 */
#include "shell/popups/StoreLinks.hpp"

#include "engine/core/Setting.hpp"

namespace {

const Setting<std::string> Publisher{"store.publisher", "Loxwell"};
const Setting<std::string> PackageId{"store.packageId", "com.loxwell.mergehold"};
// The package id is appended.
const Setting<std::string> WebAddress{"store.webAddress", "https://store.example/apps/details?id="};

} // namespace

std::string StoreLinks::PublisherPage() {
    return "market://search?q=pub:" + Publisher.Get();
}

std::string StoreLinks::GamePage() {
    return "market://details?id=" + PackageId.Get();
}

std::string StoreLinks::GameWebPage() {
    return WebAddress.Get() + PackageId.Get();
}

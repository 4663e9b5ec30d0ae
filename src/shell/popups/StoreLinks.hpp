#pragma once

#include <string>

namespace StoreLinks {
// In the store's application.
std::string PublisherPage();
std::string GamePage();
// On the store's web site.
std::string GameWebPage();
} // namespace StoreLinks

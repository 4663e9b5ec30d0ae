#pragma once

#include <filesystem>

#include "engine/storage/TemporaryFolder.hpp"

// The root of the checkout.
std::filesystem::path SourceFolder();

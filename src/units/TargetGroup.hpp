#pragma once

#include "engine/content/Fields.hpp"

// Which creeps a tower or a search may take.
enum class TargetGroup { All, Ground, Air };
ENUM_NAMES(TargetGroup, All, Ground, Air)

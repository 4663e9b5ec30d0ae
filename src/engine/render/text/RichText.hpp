#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text/TextLayout.hpp"

// The characters of UTF-8 text, blanks included and not yet placed, each with the look that the tags around it give.
// Bytes that are not UTF-8 become question marks.
std::vector<PlacedGlyph> ReadRichText(std::string_view text, bool tags);

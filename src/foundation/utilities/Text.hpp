#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ParseNumber.hpp"

// UTF-8 in and out; any other text comes back unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");
// Empty pieces are kept, so there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

namespace StringExtensions {
// Drops every digit and every "-".
std::string TrimNumber(std::string text);
// `pattern` is a regular expression.
std::string ReplaceIgnoreCase(const std::string& text, const std::string& pattern, const std::string& replacement);
} // namespace StringExtensions

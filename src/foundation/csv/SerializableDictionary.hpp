#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Fields.hpp"

namespace Quillon::CsvTools {
// A map whose stored form is two parallel lists. Its holder calls the hooks around reading and writing.
template <class K, class V>
class SerializableDictionary : public std::map<K, V, std::less<>> {
public:
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // The longer list's surplus is ignored, and a repeated key keeps its last value.
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) (*this)[keys[i]] = values[i];
    }

    std::vector<K> keys;
    std::vector<V> values;

    RECORD_FIELDS(SerializableDictionary, keys, values)
};

using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
} // namespace Quillon::CsvTools

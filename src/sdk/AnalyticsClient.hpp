#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/Fields.hpp"

enum class DependencyStatus { Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other };
ENUM_NAMES(DependencyStatus, Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other)

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    AnalyticsParameter(std::string_view name, Value value) : name(name), value(std::move(value)) {}
    AnalyticsParameter(std::string_view name, std::convertible_to<std::string_view> auto&& text)
        : name(name), value(std::string(text)) {}

    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    Value value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Takes events and user properties. It is called on the main thread and never makes the caller wait.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    // Whether this client and the remote configuration can be used. Answers on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string name, AnalyticsParameters parameters) = 0;
    virtual void SetUserProperty(std::string name, std::string value) = 0;
    virtual void SetUserId(std::string userId) = 0;
};

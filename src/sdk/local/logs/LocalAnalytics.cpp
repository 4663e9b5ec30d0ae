/*
 * Turns analytics calls into lines for the event log and answers the dependency check on the
 * worker. An event becomes an object with its name under `event` and its parameters under
 * `params`; a user property becomes a `property` and `value` pair.
 */
#include "sdk/local/logs/LocalAnalytics.hpp"

#include "sdk/local/ServiceFault.hpp"

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    // Read at the time of the call, so a later change of the fault does not alter the answer.
    const bool failing = LocalServices::IsFailing(ServiceFault::DependencyCheck);
    worker.Post([onChecked, failing] { onChecked(failing ? DependencyStatus::Missing : DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string name, AnalyticsParameters parameters) {
    if (!collecting) return;
    Json::Members params;
    params.reserve(parameters.size());
    for (AnalyticsParameter& parameter : parameters) {
        // The parameters came by value, so whichever type each one holds can be moved out.
        params.push_back({std::move(parameter.name),
                          std::visit([](auto& value) { return Json(std::move(value)); }, parameter.value)});
    }
    // Built member by member: a braced list would copy the parameters.
    Json::Members line(2);
    line[0] = {"event", std::move(name)};
    line[1] = {"params", std::move(params)};
    log.Append(std::move(line));
}

void LocalAnalytics::SetUserProperty(std::string name, std::string value) {
    if (collecting) log.Append({{"property", std::move(name)}, {"value", std::move(value)}});
}

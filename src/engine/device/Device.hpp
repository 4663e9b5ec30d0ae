#pragma once

#include <functional>
#include <optional>
#include <string>

// What the machine around the game reports. The host fills it in.
namespace Device {
// A language tag such as "en", "pt-BR" or "zh-TW"; empty when unknown.
const std::string& Language();
void SetLanguage(std::string tag);

// Whether the services can be reached: always while all of them are local, the machine's own network state once
// `RequireNetwork` has been called, and whatever an override says before either.
bool IsReachable();
void RequireNetwork();
void OverrideReachability(std::optional<bool> reachable);

// Hands a link to the system. One that cannot be opened is logged and changes nothing.
void OpenLink(const std::string& url);
void SetLinkOpener(std::function<bool(const std::string&)> opener);
} // namespace Device

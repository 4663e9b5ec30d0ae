#pragma once

#include "sdk/SdkError.hpp"
#include "sdk/local/ServiceFault.hpp"

inline const SdkError NoFill{1, "No advert is available"};
inline const SdkError CannotShow{2, "The advert cannot be shown"};

// Whether a load finds an advert; `loadFault` says which kind is loaded.
bool HasAdvert(ServiceFault loadFault);

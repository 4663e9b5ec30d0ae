/*
 * Refuses, by throwing, a draw whose key or choices are empty.
 */
#include "sdk/local/RemoteDraw.hpp"

#include "engine/core/Errors.hpp"

void RemoteDraw::Validate() const {
    if (key.empty() || choices.empty()) throw ContentError("a draw needs a key and at least one choice");
}

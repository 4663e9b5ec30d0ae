#pragma once

union SDL_Event;
struct Letterbox;

// Passes a mouse, touch, key or text event on to `InputFeed`, and ignores any other.
void FeedInput(const SDL_Event& event, const Letterbox& letterbox);

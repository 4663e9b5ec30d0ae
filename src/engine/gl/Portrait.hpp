#pragma once

#include "engine/render/Bitmap.hpp"

class MeshPass;
class Sprite;

// The meshes of a sprite's look, outlined, filling a transparent picture at one and a half times the sprite's size.
Bitmap PaintPortrait(const Sprite& sprite, MeshPass& meshes);

/*
 * Registers the render components and assets with the scene's type registry, and ties the .svg
 * extension to Sprite; types that are to be loaded by name belong in this list.
 */
#include "engine/render/RenderTypes.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/SunLight.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/render/model/Model.hpp"
#include "engine/scene/RegisterTypes.hpp"

void RegisterRenderTypes() {
    RegisterTypes<Camera, SunLight, Model, Course, MeshRenderer, Sprite, SpriteRenderer, LineRenderer, TrailRenderer>();
    RegisterFileType<Sprite>(".svg");
}

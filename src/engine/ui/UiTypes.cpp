/*
 * Registers the component types of the interface, after those of the renderer, so one call covers
 * both.
 */
#include "engine/ui/UiTypes.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/Window.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "engine/ui/widgets/Slider.hpp"

void RegisterUiTypes() {
    RegisterRenderTypes();
    // `Layout` has a pure virtual `Arrange` and can't be created, so only the kinds derived from
    // it are listed.
    RegisterTypes<UiRect, Canvas, CanvasScaler, CanvasGroup, RowLayout, ColumnLayout, GridLayout, Window>();
    RegisterTypes<Image, CameraImage, Label, Button, Slider, InputField, ScrollView>();
}

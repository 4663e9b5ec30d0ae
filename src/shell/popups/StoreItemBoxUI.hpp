#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.hpp"

class Button;
class Image;
class Label;
class SceneObject;
class Sprite;

// One row of the unit shop. Its button calls back into it, so it stays where it was made.
class StoreItemBoxUI {
public:
    using BuyCallback = std::function<void(std::int64_t cost, int level)>;

    struct Data {
        bool unlocked = false;
        Ref<Sprite> itemBg;
        Ref<Sprite> starIcon;
        Ref<Sprite> icon;
        std::string name;
        int level = -1; // counted from 1
        std::int64_t cost = -1;
        Ref<Sprite> starOffIcon;
    };

    // Finds the row's parts by name; a missing one throws a `ContentError`.
    StoreItemBoxUI(SceneObject& row, BuyCallback buyCallback);
    StoreItemBoxUI(const StoreItemBoxUI&) = delete;

    void SetData(const Data& data);

private:
    Ref<Image> itemBg;
    Ref<Image> icon;
    Ref<Label> levelText;
    Ref<Label> nameText;
    Ref<Label> costText;
    Ref<SceneObject> starParent;
    Ref<Button> buyButton;
    Ref<SceneObject> lockedHint; // optional
    std::array<Ref<Image>, 5> starList;
    int level = -1;
    std::int64_t cost = -1;
};

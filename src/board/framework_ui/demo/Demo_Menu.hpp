#pragma once

#include <string>
#include <vector>

#include "board/framework_ui/widgets/UIObject.hpp"

// The menu of the framework's sample levels: button i describes, previews and loads level i.
class Demo_Menu final : public Component {
public:
    struct LvlInfo {
        std::string lvlName;
        std::string lvlDesp;

        RECORD_FIELDS(LvlInfo, lvlName, lvlDesp)
    };

    void OnFirstFrame() override;

    std::vector<UIButton> buttonList;
    Ref<Label> lbTooltip;
    Ref<Image> imgPreview;
    std::vector<Ref<Sprite>> previewImgList;
    std::vector<LvlInfo> levelInfoList;

private:
    void Describe(int idx) const;
    void ClearDescription() const;
    void Load(int idx) const;

    FIELDS(Demo_Menu, Component, buttonList, lbTooltip, imgPreview, previewImgList, levelInfoList)
};

// Loads a scene when R is pressed.
class Example_PerkMenu_LoadScene final : public Component {
public:
    void OnFrame() override;

    std::string sceneToLoad;

    FIELDS(Example_PerkMenu_LoadScene, Component, sceneToLoad)
};

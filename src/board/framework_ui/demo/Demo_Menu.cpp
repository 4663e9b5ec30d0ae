#include "board/framework_ui/demo/Demo_Menu.hpp"

#include "engine/device/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"

namespace {

const Demo_Menu::LvlInfo SampleLevels[] = {
    {"Demo_Linear", "A simple level with 3 linear paths"},
    {"Demo_LinearLoop",
     "A level with single path traverse through a buildable grid, allow player to alter the creep route on the run"},
    {"Demo_BranchingPath", "A level with branching path, each travel through island(s) of buildable grid.\n"
                           "The creep will choose the shortest route to their destination\n"
                           "This level uses procedural generation for the incoming creep"},
    {"Demo_Platform", "A path on top of a single buildable grid of unconventional layout\n"
                      "This level is set to endless mode and uses procedural generation for the incoming creep"},
};

} // namespace

void Demo_Menu::OnFirstFrame() {
    for (int i = 0; i < std::ssize(buttonList); ++i) {
        buttonList[i].Init();
        buttonList[i].SetCallback([this, i](SceneObject&) { Describe(i); },
                                  [this](SceneObject&) { ClearDescription(); },
                                  [this, i](SceneObject&, int) { Load(i); });
    }
    levelInfoList.insert(levelInfoList.end(), std::begin(SampleLevels), std::end(SampleLevels));
    ClearDescription();
}

void Demo_Menu::Describe(int idx) const {
    if (idx < std::ssize(levelInfoList)) lbTooltip->SetText(levelInfoList[idx].lvlDesp);
    if (imgPreview && idx < std::ssize(previewImgList)) {
        imgPreview->sprite = previewImgList[idx];
        imgPreview->Owner().SetActive(true);
    }
}

void Demo_Menu::ClearDescription() const {
    lbTooltip->SetText("");
    if (imgPreview) imgPreview->Owner().SetActive(false);
}

void Demo_Menu::Load(int idx) const {
    if (idx < std::ssize(levelInfoList)) Scenes::Load(levelInfoList[idx].lvlName);
}

void Example_PerkMenu_LoadScene::OnFrame() {
    if (Input::WasPressed(Key::R) && !sceneToLoad.empty()) Scenes::Load(sceneToLoad);
}

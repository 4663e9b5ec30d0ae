/*
 * Fades in by tweening the alpha of the gathered images and labels to 1, and hides them by
 * stopping those tweens and setting the alpha to 0, from which the next fade starts.
 */
#include "shell/widgets/FadeGroup.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"

namespace {

template <class T>
void Gather(std::vector<Ref<T>>& list, const SceneObject& root) {
    // A filled list is kept, so children added after the first gathering are not faded.
    if (!list.empty()) return;
    for (T* found : root.GetAllInChildren<T>()) list.emplace_back(found);
}

} // namespace

void FadeGroup::DoFadeIn(float duration) {
    // Comes first because the gathering skips children that are switched off.
    Owner().SetActive(true);
    for (Graphic* graphic : Graphics()) fades.push_back(Tweens::Fade(*graphic, 1, duration).SetEase(Ease::Linear));
}

void FadeGroup::DoFadeOut() {
    Owner().SetActive(false);
    // A tween left running would raise the alpha again after it is cleared below.
    for (const Tween& fade : std::exchange(fades, {})) fade.Kill();
    for (Graphic* graphic : Graphics()) graphic->color.a = 0;
}

void FadeGroup::GetRef() {
    Gather(imageList, Owner());
    Gather(textList, Owner());
}

std::vector<Graphic*> FadeGroup::Graphics() {
    GetRef();
    std::vector<Graphic*> graphics;
    for (const Ref<Image>& image : imageList) graphics.push_back(&*image);
    for (const Ref<Label>& text : textList) graphics.push_back(&*text);
    return graphics;
}

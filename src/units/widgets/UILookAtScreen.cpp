#include "units/widgets/UILookAtScreen.hpp"

#include "units/batches/SingletonHolder.hpp"

void UILookAtScreen::OnEnabled() {
    if (SingletonHolder* batches = SingletonHolder::Instance()) batches->uiRotateManager->Face(Owner());
    StartRoutine(JoinBatch());
}

// By the end of the frame the scene's batches are awake too.
Routine UILookAtScreen::JoinBatch() {
    co_await EndOfFrame();
    SingletonHolder* batches = SingletonHolder::Instance();
    if (batches && IsRunning()) batches->uiRotateManager->AddRef(*this);
}

void UILookAtScreen::OnDisabled() {
    if (SingletonHolder* batches = SingletonHolder::Instance()) batches->uiRotateManager->RemoveRef(*this);
}

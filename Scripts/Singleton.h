#pragma once

#include "Engine/Engine.h"

/// Makes `self` the one live instance of its class. When there is one already, it destroys its node and answers false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* self) {
    if (instance && instance != self) {
        self->node->Destroy();
        return false;
    }
    instance = self;
    return true;
}

/// The base of a manager that lives for the whole run. The first one to be enabled stays; later copies go.
template <class T>
class Singleton : public Component {
public:
    /// Empty once the game is quitting.
    static inline Ref<T> Instance;

    static bool Quitting() { return leaving; }

    void OnEnable() override {
        if (!Quitting() && ClaimInstance(Instance, static_cast<T*>(this))) node->KeepAcrossScenes();
    }
    void OnQuit() override {
        leaving = this;
        Instance = nullptr;
    }

private:
    /// A reference rather than a flag, so that it ends with the run.
    static inline Ref<Component> leaving;
};

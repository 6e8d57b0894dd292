#pragma once

/// Anything that a tap can act on.
class IActionObject {
public:
    /// True: the hero walks to it first, and not while he is frozen. False: a tap acts even then, where he stands.
    virtual bool GetisHide() const = 0;
    virtual void StartAction() = 0;

protected:
    ~IActionObject() = default;
};

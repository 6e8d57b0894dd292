#pragma once

#include <map>
#include <memory>

#include "Engine/Input/Actions.h"
#include "Engine/UI/KeyFocus.h"
#include "Engine/UI/Pointer.h"

/// Stands in for the mouse as the UI's pointer; see `EventSystem::inputOverride`.
class PointerSource {
public:
    virtual Vec2 mousePosition() const = 0;
    virtual bool GetMouseButton(int button) const = 0;
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;

protected:
    ~PointerSource() = default;
};

/// Turns the device in use into events for the UI: the mouse, each finger, or under a gamepad the virtual mouse.
class EventSystem final : public Component {
public:
    /// Asked instead of the mouse and the virtual mouse.
    Ref<PointerSource> inputOverride;

    /// The first that is enabled.
    static Ref<EventSystem> Current();
    /// The frame's pointer events.
    static void Process();

    void OnEnable() override;
    void OnDisable() override;

    /// Enables the asset's "UI" map, whose "Navigate" and "Submit" then work the controls.
    void SetActions(std::shared_ptr<ActionAsset> asset);

    /// The control that keys have chosen. Using a pointer drops it.
    Ref<Selectable> Selected() const { return focus.Selected(); }

private:
    std::map<int, Mouse> ReadPointers() const;
    void UpdatePointers();
    void UpdateTints();

    std::shared_ptr<ActionAsset> actions;
    Pointers pointers;
    KeyFocus focus;
    List<Ref<Graphic>> tinted;
};

#include "Scripts/GameManager/Menu/SettingWidget.h"
#include "Scripts/Misc/Tweens.h"

/// The widget of one sound channel. The sound manager listens to its slider, and applies and stores the volume.
class VolumeSlider final : public SettingWidget {
public:
    void Awake() override {
        SettingWidget::Awake();
        slider->onValueChanged.Add(this, &VolumeSlider::SetIcon);
    }

private:
    static constexpr float kHideDelay = 1;

    Routine C_Show(bool isShow) override {
        if (isShow) {
            slider->node->SetActive(true);
            co_await C_AlphaChange(canvasGroup, 1, kFadeSeconds);
        } else {
            co_await Seconds(kHideDelay);
            co_await C_AlphaChange(canvasGroup, 0, kFadeSeconds);
            slider->node->SetActive(false);
        }
    }
};
COMPONENT(VolumeSlider);

/// The slider of a `VolumeSlider`.
class CustomVolumeSlider final : public WidgetSlider<VolumeSlider> {};
COMPONENT(CustomVolumeSlider);

#include "Scripts/GameManager/Menu/SettingWidget.h"
#include "Scripts/Misc/Cursor/MultiplatformCursor.h"

/// The widget that sets how fast the gamepad's stick moves the cursor.
class SensitivitySlider final : public SettingWidget {
public:
    void Awake() override {
        SettingWidget::Awake();
        slider->onValueChanged.Add(this, &SensitivitySlider::SetVolume);
    }

    void Start() override {
        slider->SetValue(MultiplatformCursor::Instance->GetSensitivity());
        SettingWidget::Start();
    }

    void SetVolume(float volume) {
        MultiplatformCursor::Instance->SetSensitivity(volume);
        SetIcon(volume);
    }

private:
    /// A fade that is turned round half way takes only the time that is left.
    Routine C_Show(bool isShow) override {
        const float endAlpha = isShow ? 1 : 0;
        if (isShow) slider->node->SetActive(true);
        for (float t = isShow ? canvasGroup->alpha : 1 - canvasGroup->alpha; t < 1;) {
            t += Time::Delta() / kFadeSeconds;
            canvasGroup->alpha = Lerp(1 - endAlpha, endAlpha, SmoothStep(t));
            co_await NextFrame();
        }
        canvasGroup->alpha = endAlpha;
        if (!isShow) slider->node->SetActive(false);
    }
};
COMPONENT(SensitivitySlider);

/// The slider of a `SensitivitySlider`.
class CustomSensitivitySlider final : public WidgetSlider<SensitivitySlider> {};
COMPONENT(CustomSensitivitySlider);

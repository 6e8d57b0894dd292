#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

/// A distance that is covered at the pace of the lowest gauge, and the dashboard that shows it: an odometer, a progress
/// slider and a warning lamp for each gauge. It lies beneath the dashboard's canvas group, with the gauges beneath it.
class Journey : public Component {
public:
    Ref<Slider> progressSlider;
    /// The whole distance, below 1000, and what is left of it.
    float maxValue = 180;
    float value = 0;
    /// The parent of the odometer's three strips, the hundreds first.
    Ref<Node> countersT;
    /// In the order of the gauges.
    List<Ref<Image>> redLampImageArray;
    List<Sprite> numbersSpriteArray;

    void Describe(Fields& fields) override;

    /// Whether the gauges take input.
    bool IsUnderway() const { return canvasGroup && canvasGroup->blocksRaycasts; }
    /// Fades the dashboard out and loads the next scene.
    Routine C_Win();

protected:
    /// For `Start`: finds the odometer, sets the lamps watching these gauges and hides the dashboard.
    void PrepareDashboard(List<Ref<Gauge>> watched);
    /// Fades the dashboard in; then the gauges take input and begin to run down.
    Routine C_ShowDashboard();
    /// One frame of travel, at `rate` distance units a second when every gauge is full. Returns the lowest gauge's
    /// value.
    float Travel(float rate = 1);

private:
    /// One window of the odometer: a strip with the digit shown and, below it, the digit to come.
    struct Counter {
        Ref<Node> transform;
        List<Ref<Image>> imageList;
    };
    static constexpr int kDigits = 3;

    void ShowDistance();
    Routine C_ChangeNumber(int index, int number);
    Routine C_RedLamp(int index);
    Routine C_AlphaChange(float endAlpha);
    static Routine C_ImageAlphaChange(Ref<Image> image, float endAlpha, float seconds);

    Ref<CanvasGroup> canvasGroup;
    List<Ref<Gauge>> gauges;
    /// The gauges as the last frame of travel found them.
    List<float> valueArray;
    List<Counter> counterArray;
    std::array<int, kDigits> countersValueArray{};
};

/*
 * Moves the journey on by the lowest gauge and keeps the dashboard in step. PrepareDashboard must
 * run first, since it fills the lists that the other methods index; C_ShowDashboard then sets the
 * gauges going. Travel copies their values into valueArray, which the lamp routines poll, and
 * hands the remaining distance to the odometer and the slider.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"

namespace {

constexpr float kDigitHeight = 216;
constexpr float kDigitSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kFarewellSeconds = 1;

}  // namespace

void Journey::Describe(Fields& fields) {
    FIELDS(progressSlider, maxValue, countersT, redLampImageArray, numbersSpriteArray);
}

void Journey::PrepareDashboard(List<Ref<Gauge>> watched) {
    gauges = std::move(watched);
    // Sized before the lamp routines start, as they index it; there must be no more lamps than
    // gauges. The zeros make the lamps blink until the first Travel.
    valueArray.assign(gauges.size(), 0);
    for (Node* strip : countersT->Children()) counterArray.push_back({strip, strip->GetAllInChildren<Image>()});
    for (int i = 0; i < redLampImageArray.Count(); ++i) StartRoutine(C_RedLamp(i));
    canvasGroup = node->GetInParents<CanvasGroup>();
    Overlay::Conceal(canvasGroup);
}

Routine Journey::C_ShowDashboard() {
    co_await C_AlphaChange(1);
    canvasGroup->blocksRaycasts = true;
    for (Gauge* gauge : gauges) StartRoutine(gauge->C_Puzzle());
}

float Journey::Travel(float rate) {
    for (int i = 0; i < gauges.Count(); ++i) valueArray[i] = gauges[i]->value;
    // Gauges at 1, 0.5 and 0.8 give a pace of 0.5, and a single empty gauge halts the journey.
    const float pace = std::ranges::min(valueArray);
    value = std::clamp(value - Time::Delta() * pace * rate, 0.0f, maxValue);
    ShowDistance();
    return pace;
}

void Journey::ShowDistance() {
    // The fraction is cut off and zeros fill the front: 99.9 shows as 099.
    std::string digits = std::to_string(static_cast<int>(value));
    while (digits.size() < kDigits) digits.insert(0, "0");
    for (int i = 0; i < kDigits; ++i) {
        const int digit = digits[i] - '0';
        // The new digit is stored at once, so a roll starts only in the frame when the digit
        // changes, not in each frame that shows it.
        if (std::exchange(countersValueArray[i], digit) != digit) StartRoutine(C_ChangeNumber(i, digit));
    }
    // Runs from 0 at the start to 1 at the end: with 45 of 180 left it stands at 0.75.
    progressSlider->SetValue(InverseLerp(maxValue, 0, value));
}

Routine Journey::C_ChangeNumber(int index, int number) {
    const Sprite sprite = numbersSpriteArray[number];
    const Counter& counter = counterArray[index];
    const float x = counter.transform->LocalPosition().x;
    // The new digit goes into the lower image, which the strip then lifts into the window.
    counter.imageList[1]->sprite = sprite;
    co_await LateTween(kDigitSeconds, [&](float t) {
        counter.transform->SetLocalPosition({x, kDigitHeight * SmoothStep(t)});
    });
    // The strip drops back as its first image takes the same digit, so the window looks unchanged
    // and the next roll can start from 0.
    counter.transform->SetLocalPosition({x, 0});
    counter.imageList[0]->sprite = sprite;
}

Routine Journey::C_RedLamp(int index) {
    const Ref<Image> lamp = redLampImageArray[index];
    while (true) {
        // The exact test relies on a gauge being clamped to 0 when it runs out, as Clamp01 does.
        if (valueArray[index] == 0) {
            co_await C_ImageAlphaChange(lamp, 1, kBlinkSeconds);
            co_await C_ImageAlphaChange(lamp, 0, kBlinkSeconds);
        } else {
            lamp->color = Color::White(0);
            co_await NextFrame();
        }
    }
}

Routine Journey::C_Win() {
    // This also makes IsUnderway false, which keeps a caller that polls it from starting the
    // farewell again.
    canvasGroup->blocksRaycasts = false;
    co_await C_AlphaChange(0);
    co_await Seconds(kFarewellSeconds);
    GameManager::Instance->LoadNextScene();
}

Routine Journey::C_AlphaChange(float endAlpha) {
    return ::C_AlphaChange(canvasGroup, endAlpha, Overlay::kFadeSeconds);
}

Routine Journey::C_ImageAlphaChange(Ref<Image> image, float endAlpha, float seconds) {
    image->color = Color::White(image->Alpha());
    return ::C_AlphaChange(image, endAlpha, seconds);
}

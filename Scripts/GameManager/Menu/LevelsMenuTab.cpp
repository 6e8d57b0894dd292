/*
 * Builds a card for each level from a template, and opens the cards up to the furthest scene
 * reached. Cards count from 0 and level scenes from 1, so card i starts scene i + 1. `AddCard`
 * fills several lists in step, and `LvlCalc` and the hover handlers later find a card's parts by
 * the same index.
 */
#include "Scripts/GameManager/Menu/LevelsMenuTab.h"

#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/Levels.h"
#include "Scripts/GameManager/Menu/Menu.h"
#include "Scripts/Misc/Sound/Sounds.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(LevelsMenuTab);

namespace {

constexpr float kMaxCardTilt = 5;
constexpr float kCardHoverScale = 1.1f;
constexpr float kHoverSeconds = 0.3f;

}  // namespace

void LevelsMenuTab::Describe(Fields& fields) {
    MenuTab::Describe(fields);
    FIELDS(lvlButtonsT, cardTemplate, columns, cardStep, lvlNumberFrameSpriteArray, selectAudioClipList);
}

void LevelsMenuTab::Awake() {
    MenuTab::Awake();
    // Sized in full up front, because the hover handlers index it by card.
    changeScaleCoroutineArray.resize(LevelCount());
    for (int j = 0; j < LevelCount(); ++j) AddCard(j);
}

void LevelsMenuTab::AddCard(int index) {
    const SceneInfo& level = Scenes::All()[index + 1];
    // The lists grow by one entry in each call, so the calls must come in the order 0, 1, 2 and so
    // on.
    lvlSpriteArray.push_back(Sprite::Load(level.name + "/card#card"));

    const Ref<Node> cardT = cardTemplate->Clone(lvlButtonsT.Get());
    cardT->name = level.name;
    // Fills the grid row by row: with 3 columns, card 4 goes to column 4 % 3 = 1 of row 4 / 3 = 1.
    // `columns` must not be 0.
    cardT->SetLocalPosition(Vec2(index % columns, index / columns) * cardStep);
    cardT->SetAngle(Random::Range(-kMaxCardTilt, kMaxCardTilt));
    cardT->SetActive(true);

    const Ref<Interactable> card = lvlButtonArray.emplace_back(cardT->Get<Interactable>());
    card->OnClick(this, [this, index] { StartLVL(index + 1); });
    card->OnEnter(this, [this, index] { ChangeScaleCard(index, kCardHoverScale); });
    card->OnExit(this, [this, index] { ChangeScaleCard(index, 1); });

    const Ref<Node> numberGO = lvlNumberGOArray.emplace_back(cardT->Child(0));
    numberGO->Get<Image>()->sprite = Random::Pick(lvlNumberFrameSpriteArray);
    numberGO->GetInChildren<Text>()->text = std::to_string(level.buildIndex);
    numberGO->SetActive(false);
}

void LevelsMenuTab::LvlCalc() {
    for (int j = 0; j < lvlButtonArray.Count(); ++j) {
        // With `openLvl` at 3, cards 0 to 2 are open, which are scenes 1 to 3.
        const bool isOpen = j < GameManager::Instance->openLvl;
        lvlButtonArray[j]->interactable = isOpen;
        // A closed card keeps the template's picture and its number stays hidden.
        if (!isOpen) continue;
        lvlButtonArray[j]->node->Get<Image>()->sprite = lvlSpriteArray[j];
        lvlNumberGOArray[j]->SetActive(true);
    }
}

void LevelsMenuTab::StartLVL(int lvlIndex) {
    Menu::Instance->Show(false);
    GameManager::Instance->LoadScene(lvlIndex);
    PlaySound(selectAudioClipList);
}

void LevelsMenuTab::ChangeScaleCard(int lvlIndex, float endValue) {
    const Ref<Interactable> card = lvlButtonArray[lvlIndex];
    // The last sibling is drawn on top, so the neighbours don't cover the card as it grows.
    card->Target()->node->SetAsLastSibling();
    // Each card has its own handle: one can shrink while the next grows, yet a quick exit replaces
    // the same card's unfinished growth.
    RestartRoutine(changeScaleCoroutineArray[lvlIndex], C_ChangeAlpha(card->node, endValue, kHoverSeconds));
}

// This animates the scale, and the easing swings slightly past the end value before it settles.
Routine LevelsMenuTab::C_ChangeAlpha(Ref<Node> itemT, float endValue, float seconds) {
    return C_ScaleChange(itemT, endValue, seconds, Easing::InOutBack);
}

/*
 * Assembles the playable table: chassis and camera stage, felt and frame, empty place markers, the
 * cards in a stack, and the caption and count. The places and cards are collected into lists as
 * they are made and handed to the CardController at the end, together with the camera and the
 * count label. Nothing is dealt here; the cards leave this code in id order.
 */
#include "toys/Game_38/Scene.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "toys/Game_38/Card.h"
#include "toys/Game_38/CardController.h"
#include "toys/Game_38/PairsArt.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_38 {

namespace {

using tb::Color;
using tb::Vector2;
using toykit::Obj;

constexpr int kColumns = 3;
constexpr int kRows = 4;
// The distance from one card's middle to the next; with cards of 1.05 by 1.4 it leaves gaps of
// 0.25 across and 0.22 down.
constexpr Vector2 kStep{1.3f, 1.62f};
// The grid's middle, low enough to leave the count room under the overlay's buttons.
constexpr Vector2 kGridCentre{0.0f, -0.42f};

}  // namespace

void BuildTable(const PairsOptions& options) {
    Obj toy("CardTable");
    toykit::AddToyChassis(*toy);

    tb::Camera* camera = toykit::BuildToyStage({.cameraPosition = {0.0f, 0.0f, -14.5f},
                                                .lookAt = {0.0f, 0.0f, 0.0f},
                                                .fieldOfView = 40.0f,
                                                .top = Color(0.24f, 0.15f, 0.10f),
                                                .bottom = Color(0.16f, 0.09f, 0.06f),
                                                .lightEuler = {24.0f, 18.0f, 0.0f},
                                                .shadowStrength = 0.5f});
    // Half the grid with a small margin: 1.3 × 1.5 + 0.08 = 2.03 across and 1.62 × 2 + 0.05 = 3.29
    // down.
    const Vector2 half(kStep.x * 0.5f * kColumns + 0.08f, kStep.y * 0.5f * kRows + 0.05f);
    PairsArt::BuildTable(kGridCentre, half);

    Obj places("Places");
    std::vector<tb::Ref<tb::Transform>> points;
    // Places run left to right, then down from the top row. Place 0 lands at (-1.3, 2.01) and
    // place 5, column 2 of row 1, at (1.3, 0.39). The row wraps after four, so place 12 would fall
    // on place 0 again.
    for (int k = 0; k < options.places; ++k) {
        const int column = k % kColumns, row = k / kColumns;
        const float x = kGridCentre.x + (static_cast<float>(column) - 0.5f * (kColumns - 1)) * kStep.x;
        const float y = kGridCentre.y + (0.5f * (kRows - 1) - static_cast<float>(row % kRows)) * kStep.y;
        Obj place("Place_" + std::to_string(k), places);
        place.At({x, y, 0.0f});
        points.emplace_back(&place.Transform());
    }

    // Dealt in pairs: the first two are ids 1, the next two 2 …, until the deal shuffles them.
    const PairsArt::Deck deck = PairsArt::MakeDeck();
    Obj cardParent("Cards");
    std::vector<tb::Ref<Card>> cards;
    for (int k = 0; k < 2 * PairsArt::kPairs; ++k) {
        tb::SceneObject* card = PairsArt::MakeCard(deck, "Card_" + std::to_string(k), &cardParent.Transform(),
                                                   k / 2 + 1, kCardLayer);
        // Each card lies 0.02 nearer the camera than the one before, the last at z -0.22, so no
        // two faces in the stack share a plane and flicker.
        card->GetTransform().SetLocalPosition({0.0f, kGridCentre.y, -0.02f * static_cast<float>(k)});
        cards.emplace_back(card->GetComponent<Card>());
    }

    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("ToyCanvas");
    const Color cream(0.98f, 0.95f, 0.86f);
    toykit::ToyUi::Label("Caption", &canvas->GetTransform(), {-70.0f, 672.0f}, {300.0f, 90.0f}, "Pairs",
                         64.0f, cream.WithAlpha(0.8f), false);
    tb::Text* count = toykit::ToyUi::Label("Count", &canvas->GetTransform(), {90.0f, 672.0f},
                                           {200.0f, 110.0f}, "0", 90.0f, cream);

    // Both lists are moved into the controller, so they must be complete by now and not used
    // afterwards.
    auto* controller = toy.Add<CardController>();
    controller->cards = std::move(cards);
    controller->points = std::move(points);
    controller->mainCamera = camera;
    controller->numberText = count;
}

// Default options give all twelve places, one for each card.
void BuildScene(tb::Scene&) {
    BuildTable({});
}

}  // namespace Game_38

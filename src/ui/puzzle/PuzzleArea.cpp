/*
 * Builds a picture puzzle from a prize and plays its solution. SetPrize must come before the area
 * is enabled: it stores the prize, creates the sockets and pieces and sizes the grid. OnEnable
 * then starts two routines, one that settles the layout at the end of the frame and one that
 * glides the pieces home, swaps them for the whole picture and shows the button.
 */
#include "ui/puzzle/PuzzleArea.h"

#include "audio/SoundBank.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/GridLayoutGroup.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SpriteCache.h"

#include <algorithm>
#include "platform/Text.h"
#include "platform/Tweens.h"
#include "ui/puzzle/PuzzlePiece.h"

namespace Orvane::Maplewick::UI::PuzzleModule {

void PuzzleArea::SetPrize(const Prize& prize) {
    // Stored first, since both calls below read the prize from the member.
    _prize = prize;
    CreatePieces();
    UpdateValues();
}

Engine::Vec2 PuzzleArea::Extends() const {
    auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    return rect ? rect->LocalRect().Size() * 0.5f : Engine::Vec2{0, 0};
}

void PuzzleArea::CreatePieces() {
    if (!_content) return;
    const int X = _prize.size.x;
    const int Y = _prize.size.y;
    const Engine::Vec2 e = Extends();
    for (int u = 0; u < X; ++u) {
        for (int v = 0; v < Y; ++v) {
            // v runs fastest: in a puzzle of 3 by 2, u = 1 and v = 1 is piece 3.
            const size_t k = static_cast<size_t>(u * Y + v);
            Engine::GameObject* socket = Engine::Runtime::CreateObject("PuzzleSocket");
            socket->AddComponent<Engine::RectTransform>();
            socket->GetTransform().SetParent(&_content->GetTransform(), true);
            Engine::GameObject* obj = Engine::Runtime::Instantiate(_puzzlePieceTemplate, &socket->GetTransform());
            auto* piece = obj->GetComponent<PuzzlePiece>();
            if (!piece) piece = obj->AddComponent<PuzzlePiece>();
            // The offset is relative to the socket, so local zero is the piece's home, and that is
            // where RevertTransform sends it.
            obj->GetTransform().SetLocalPosition(
                {Engine::Random::Range(-e.x, e.x), Engine::Random::Range(-e.y, e.y), 0});
            obj->GetTransform().SetEulerAngles({0, 0, 360.0f * Engine::Random::Value()});
            // When the list is shorter than the grid, the remaining pieces keep the template's
            // picture.
            if (k < _prize.pieces.size()) piece->SetSprite(_prize.pieces[k]);
            _pieces.push_back(piece);
        }
    }
    if (_actualImage) _actualImage->SetSprite(_prize.completed);
}

void PuzzleArea::UpdateValues() {
    if (_prizeText) _prizeText->SetText(_prize.name);
    if (!_content) return;
    auto* grid = _content->GetGameObject().GetComponent<Engine::GridLayoutGroup>();
    if (!grid) return;
    grid->constraintCount = _prize.size.x;
    // Cells at the picture's own aspect, as large as the area holds, so the pieces join unstretched.
    std::string error;
    // This small raster only serves to measure the picture's proportions.
    const auto probe = Engine::SpriteCache::RasteriseSvg(_prize.completed, {64, 64}, error);
    const Engine::Vec2 area = _content->LocalRect().Size();
    // Without a usable picture or area the grid keeps its current cell size, which also avoids
    // dividing by zero.
    if (!probe || probe->Width() <= 0 || probe->Height() <= 0 || area.x <= 0 || area.y <= 0) return;
    const float aspect = static_cast<float>(probe->Width()) / static_cast<float>(probe->Height());
    // The width is limited by the area's width or by its height times the aspect. An area of 600
    // by 400 with aspect 1.2 gives a width of 480 and a height of 400, so a 4 by 4 puzzle has
    // cells of 120 by 100.
    const float w = std::min(area.x, area.y * aspect);
    grid->cellSize = {w / static_cast<float>(_prize.size.x), w / aspect / static_cast<float>(_prize.size.y)};
}

void PuzzleArea::OnEnable() {
    const Engine::Color white{1, 1, 1, 1};
    if (_title) _title->color = white;
    if (_prizeText) _prizeText->color = white;
    if (_button) _button->GetGameObject().SetActive(false);
    StartRoutine(UpdateContent());
    StartRoutine(SolvePuzzle());
}

Engine::Routine PuzzleArea::UpdateContent() {
    co_await Engine::EndOfFrame{};
    if (_content) Engine::LayoutGroup::ForceRebuildLayoutImmediate(*_content);
}

Engine::Routine PuzzleArea::SolvePuzzle() {
    const float d = _solveDuration;
    for (PuzzlePiece* piece : _pieces) piece->RevertTransform();
    Audio::SoundBank::Play(Audio::SoundCue::PuzzleGlide);
    // With the default of 3 s, the picture pops up at 2.8 s, well after the 1.5 s glide, and the
    // button follows at 5.8 s.
    co_await Engine::WaitSeconds(d - 0.2f);
    if (_actualImage) {
        Engine::Image* image = _actualImage;
        image->color.a = 1;
        image->GetTransform().SetLocalScale({0, 0, 0});
        Engine::Tweens::Scale(image->GetTransform(), 1.0f, 0.4f).SetEase(Engine::Ease::OutBack);
    }
    if (_puzzleAreaCanvasGroup) {
        Engine::CanvasGroup* group = _puzzleAreaCanvasGroup;
        Engine::Tweens::Float(&group->alpha, 0.0f, 0.4f, group->LifeToken());
    }
    co_await Engine::WaitSeconds(d);
    if (_button) _button->GetGameObject().SetActive(true);
}

}  // namespace Orvane::Maplewick::UI::PuzzleModule

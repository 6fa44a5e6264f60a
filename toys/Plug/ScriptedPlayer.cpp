/*
 * Plays the toy through the pointer, one random move per call. ScriptedMove gathers the current
 * board from GameController, picks a plug and finds screen points for it and a socket, which Carry
 * turns into a press, a drag and a release. No game state is written here; whether a plug went in
 * is read back from its pluged flag.
 */
#include "toys/Plug/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Plug/CableComponent.h"
#include "toys/Plug/GameController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Plug {

namespace {

using tb::Vector2;
using tb::Vector3;

struct Board {
    std::vector<CableComponent*> plugs;
    std::vector<tb::SceneObject*> sockets;
};

// Sorts the spawned objects by whether they carry a CableComponent; the rest count as sockets. The
// pointers are raw, so a board is gathered for each move and not kept. Without a controller it
// comes back empty.
Board Dealt() {
    Board board;
    GameController* game = GameController::Instance();
    if (!game) return board;
    for (const auto& o : game->spawnedObjects) {
        tb::SceneObject* object = o.Get();
        if (!object) continue;
        if (auto* plug = object->GetComponent<CableComponent>()) {
            board.plugs.push_back(plug);
        } else {
            board.sockets.push_back(object);
        }
    }
    return board;
}

tb::SceneObject* SocketFor(const Board& board, const CableComponent& plug) {
    for (tb::SceneObject* socket : board.sockets) {
        for (const std::string& name : plug.nameTrig) {
            if (socket->Name() == name) return socket;
        }
    }
    return nullptr;
}

// Where to press a plug: the middle of its grab box, which hangs above its pins until it is held.
Vector2 Grip(toykit::ToyPlayer& p, const CableComponent& plug) {
    // The root is yawed 90 degrees, so the held box, centred at local z -0.12, lies toward world
    // -X.
    const Vector3 lift = plug.firstRotate ? Vector3(-0.1f, 0.0f, 0.0f) : Vector3(0.0f, 0.12f, 0.0f);
    return p.hand.ScreenPointOf(plug.GetTransform().Position() + lift);
}

// Just in front of a socket, where a plug held there points into it.
Vector2 Before(toykit::ToyPlayer& p, const tb::SceneObject& socket) {
    return p.hand.ScreenPointOf(socket.GetTransform().Position() + Vector3(-0.45f, 0.0f, 0.0f));
}

void Carry(toykit::ToyPlayer& p, Vector2 from, Vector2 to) {
    p.hand.PressAt(from);
    const int steps = 6 + p.Below(18);
    // Starts at 1 because the press is already at the start point; the last step, i == steps,
    // lands exactly on the target.
    for (int i = 1; i <= steps; ++i) p.hand.DragTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    p.hand.Step(p.Below(20));
    p.hand.Release();
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    const Board board = Dealt();
    GameController* game = GameController::Instance();
    if (board.plugs.empty() || !game || game->EndingBoard()) {
        p.hand.Step(10);
        return;
    }
    CableComponent& plug = *p.OneOf(board.plugs);
    switch (p.Below(8)) {
        case 0:
        case 1:
        case 2:
            // A plug that is already seated, or has no matching socket, uses up the move without
            // any input.
            if (tb::SceneObject* socket = SocketFor(board, plug); socket && !plug.pluged) {
                Carry(p, Grip(p, plug), Before(p, *socket));
                if (plug.pluged) ++p.tally["plugged"];
            }
            break;
        case 3:
            // The socket is drawn at random, so it may be the plug's own; this case tallies
            // nothing.
            if (!board.sockets.empty()) Carry(p, Grip(p, plug), Before(p, *p.OneOf(board.sockets)));
            break;
        case 4:
            if (plug.pluged) {
                p.hand.Tap(Grip(p, plug));
                ++p.tally["pulled out"];
            }
            break;
        case 5:
            p.Stroke(Grip(p, plug), p.AnyPoint());
            break;
        case 6:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace Plug

#include "toys/Game_28/GroungMgr.h"

#include "toys/Game_28/FlowerGame.h"

namespace Game_28 {

void GroungMgr::OnCollisionEnter(const tb::Collision&) {
    if (FlowerGame* flower = flowerGame.Get()) flower->CheckEnd();
}

}  // namespace Game_28

#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace tb {

// Any texture in the rectangle, a render texture included (a toy's camera view in a panel);
// uvRect picks the part of it shown.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    tb::Rect UvRect() const { return uv_; }
    void SetUvRect(tb::Rect uv);

    const Texture* MainTexture() const override { return texture_.get(); }

protected:
    void PopulateMesh(UiMesh& mesh, const tb::Rect& rect, float pixelsPerUnit) override;

private:
    std::shared_ptr<Texture> texture_;
    tb::Rect uv_{0, 0, 1, 1};
};

}  // namespace tb

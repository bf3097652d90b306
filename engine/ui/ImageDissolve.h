#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Image.h"

namespace engine::ui {

// Dissolves a UI image into noise: the image shows a private copy of a
// dissolve material whose "_Level" follows the fill amount.
class ImageDissolve : public Object, public IFillTarget {
public:
    // The noise texture is noiseWidth x noiseHeight pixels of Perlin noise
    // scaled by noiseScale.
    ImageDissolve(Handle<Image> image, render::MaterialRef dissolveMaterial, int noiseWidth = 64,
                  int noiseHeight = 64, float noiseScale = 1.0f, float fillAmount = 0.0f);

    float FillAmount() const { return fillAmount_; }
    float GetFillAmount() const override { return fillAmount_; }
    // Stores the amount clamped to 0..1; the material copy's "_Level" gets
    // the amount as given.
    void SetFillAmount(float amount) override;
    // Takes a dissolve material: false when it is missing or lacks "_Level"
    // or "_NoiseTex"; otherwise keeps it, puts a fresh copy with new noise
    // and the current fill amount on the image, and answers true.
    bool TrySetDissolveMaterial(render::MaterialRef material);
    // Makes a new noise texture for the material copy (none for a zero size).
    void ResetNoiseTexture();
    static bool IsValidDissolveMaterial(const render::Material* material);

    const std::shared_ptr<render::Material>& MaterialInstance() const { return instance_; }

protected:
    void Awake() override;

private:
    Handle<Image> image_;
    render::MaterialRef dissolveMaterial_;
    int noiseWidth_;
    int noiseHeight_;
    float noiseScale_;
    float fillAmount_;
    std::shared_ptr<render::Material> instance_;
};

}  // namespace engine::ui

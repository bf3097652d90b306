/*
 * Shows an image through its own copy of a dissolve material. Awake installs the material given at
 * construction; from then on the fill amount is written to that copy, while the source material
 * stays as it was.
 */
#include "engine/ui/ImageDissolve.h"

#include "engine/log/Log.h"
#include "engine/render/Noise.h"

#include <algorithm>

namespace engine::ui {

ImageDissolve::ImageDissolve(Handle<Image> image, render::MaterialRef dissolveMaterial, int noiseWidth,
                             int noiseHeight, float noiseScale, float fillAmount)
    : Object("ImageDissolve"),
      image_(std::move(image)),
      dissolveMaterial_(std::move(dissolveMaterial)),
      noiseWidth_(noiseWidth),
      noiseHeight_(noiseHeight),
      noiseScale_(noiseScale),
      fillAmount_(std::clamp(fillAmount, 0.0f, 1.0f)) {}

void ImageDissolve::Awake() {
    if (!TrySetDissolveMaterial(dissolveMaterial_)) log::Warning("Dissolve material not found");
}

bool ImageDissolve::IsValidDissolveMaterial(const render::Material* material) {
    return material != nullptr && material->HasProperty("_Level") && material->HasProperty("_NoiseTex");
}

// A rejected material changes nothing, so the previous copy stays in use.
bool ImageDissolve::TrySetDissolveMaterial(render::MaterialRef material) {
    if (!IsValidDissolveMaterial(material.get())) return false;
    dissolveMaterial_ = material;
    // Without the copy, two images dissolving with the same material would share one level.
    instance_ = material->Clone();
    ResetNoiseTexture();
    instance_->SetFloat("_Level", fillAmount_);
    // When the image is gone, the copy is still kept and true returned.
    if (Image* image = image_.Get()) image->SetMaterial(instance_);
    return true;
}

void ImageDissolve::ResetNoiseTexture() {
    if (!instance_ || noiseWidth_ <= 0 || noiseHeight_ <= 0) return;
    instance_->SetTexture("_NoiseTex", std::make_shared<render::PixelBuffer>(
                                           render::MakeNoiseTexture(noiseWidth_, noiseHeight_, noiseScale_)));
}

void ImageDissolve::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    // Before a copy exists the amount is only stored; TrySetDissolveMaterial writes it later.
    if (instance_) instance_->SetFloat("_Level", amount);
}

}  // namespace engine::ui

/*
 * Keeps a shader's property values in one map per type, behind a list of declared names fixed at
 * construction. Setters refuse undeclared names and otherwise raise the version; getters fall back
 * to a neutral value when nothing is stored. An unknown shader name declares nothing, so every
 * setter returns false.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine::render {

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {
    if (shaderName_ == kGrayscaleShader) {
        kind_ = ShaderKind::Grayscale;
    } else if (shaderName_ == kDissolveShader) {
        kind_ = ShaderKind::Dissolve;
        // "_NoiseTex" gets no default, so GetTexture returns null for it until one is set.
        declared_ = {"_Level", "_NoiseTex", "_EdgeColor"};
        floats_["_Level"] = 0.0f;
        colors_["_EdgeColor"] = Color{1.0f, 0.55f, 0.15f, 1.0f};
    } else if (shaderName_ == kFillAmountShader) {
        kind_ = ShaderKind::FillAmount;
        declared_ = {"_FillAmount"};
        floats_["_FillAmount"] = 1.0f;
    }
}

bool Material::HasProperty(std::string_view name) const {
    return std::find(declared_.begin(), declared_.end(), name) != declared_.end();
}

bool Material::SetFloat(std::string_view name, float value) {
    if (!HasProperty(name)) return false;
    // The map's transparent comparison finds a string_view directly; a std::string is built only
    // for the first insertion.
    auto it = floats_.find(name);
    if (it == floats_.end()) {
        floats_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
    // Setting an equal value counts as a change too, while a refused name leaves the version
    // alone.
    ++version_;
    return true;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::SetTexture(std::string_view name, std::shared_ptr<const PixelBuffer> image) {
    if (!HasProperty(name)) return false;
    textures_[std::string(name)] = std::move(image);
    ++version_;
    return true;
}

std::shared_ptr<const PixelBuffer> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::SetColor(std::string_view name, Color value) {
    if (!HasProperty(name)) return false;
    colors_[std::string(name)] = value;
    ++version_;
    return true;
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{} : it->second;
}

// The copy shares the texture images and starts at the same version number, so the version alone
// does not tell a clone from its source.
std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

}  // namespace engine::render

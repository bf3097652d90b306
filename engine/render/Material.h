#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The drawing effects the renderers know. Each has a name and a fixed list
// of named properties.
enum class ShaderKind {
    Default,    // the sprite's own colours
    Grayscale,  // "UI/Grayscale": colours turned to their luminance (switched-off buttons)
    Dissolve,   // "UI/Dissolve": "_Level" (0 whole .. 1 gone) against the grey noise of "_NoiseTex"
    FillAmount  // "Sprite/FillAmount": "_FillAmount" (0..1) of a clockwise radial fill from the top
};

// The shader names the renderers know.
inline constexpr std::string_view kGrayscaleShader = "UI/Grayscale";
inline constexpr std::string_view kDissolveShader = "UI/Dissolve";
inline constexpr std::string_view kFillAmountShader = "Sprite/FillAmount";

// A shader with values for its named properties. Materials are shared by the
// images that show them; a component that changes its material's values
// takes a private copy first (Clone).
class Material {
public:
    // A material of the named shader with its default values; an unknown
    // name gives a material that draws like no material at all.
    explicit Material(std::string shaderName);

    const std::string& ShaderName() const { return shaderName_; }
    ShaderKind Kind() const { return kind_; }
    // True when the shader declares a property of that name.
    bool HasProperty(std::string_view name) const;

    // Sets a float property (ignored, with false, when the shader lacks it).
    bool SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Sets a texture property from an image in memory (ignored, with false,
    // when the shader lacks it).
    bool SetTexture(std::string_view name, std::shared_ptr<const PixelBuffer> image);
    std::shared_ptr<const PixelBuffer> GetTexture(std::string_view name) const;
    bool SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;

    // A private copy with every property.
    std::shared_ptr<Material> Clone() const;
    // Counts the changes of any value; renderers key their caches on it.
    std::uint64_t Version() const { return version_; }

private:
    std::string shaderName_;
    ShaderKind kind_ = ShaderKind::Default;
    std::vector<std::string> declared_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const PixelBuffer>, std::less<>> textures_;
    std::uint64_t version_ = 0;
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace engine::render

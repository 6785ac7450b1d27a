/*
 * Samples a texture's alpha from memory and converts textures to and from JSON. Reading checks the
 * content before handing it over, and the sampler repeats the size check, since the public members
 * can change after loading.
 */
#include "engine/render/Texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/json/JsonObject.h"
#include "engine/math/MathUtil.h"
#include "engine/reflect/EnumJson.h"

namespace Engine {

float Texture::GetPixelBilinearAlpha(float u, float v) const {
    // The length check keeps each index computed below inside the alphas; an empty list fails it
    // too.
    if (!isReadable || crunched || width <= 0 || height <= 0 ||
        alphas.size() != static_cast<size_t>(width) * height)
        throw std::runtime_error(fmt::format("Texture '{}' is not readable.", name));
    // Pixel centres sit at half steps: u = 0.5 / width is the middle of the first column.
    const float x = Math::Clamp(Math::Clamp01(u) * width - 0.5f, 0.0f, static_cast<float>(width - 1));
    // For a height of 4 and v = 0.5, y is 1.5: rows 1 and 2 are mixed half and half.
    const float y = Math::Clamp(Math::Clamp01(v) * height - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    // In the last column there is no right neighbour, so the pixel is blended with itself.
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float tx = x - static_cast<float>(x0);
    const float ty = y - static_cast<float>(y0);
    // The index is computed as size_t, so a large texture does not overflow int.
    const auto at = [this](int px, int py) {
        return static_cast<float>(alphas[static_cast<size_t>(py) * width + px]) / 255.0f;
    };
    const float bottom = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
    const float top = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
    return bottom + (top - bottom) * ty;
}

std::string Texture::ContentFault() const {
    // Tested first because the product below is unsigned: -2 x -2 would wrap to 4 and accept four
    // alphas.
    if (width < 0 || height < 0) return fmt::format("texture '{}' has a negative size", name);
    // Missing alphas are no fault, as a texture that is not readable has none.
    if (!alphas.empty() && alphas.size() != static_cast<size_t>(width) * height)
        return fmt::format("texture '{}' has {} alphas for {} x {} pixels", name, alphas.size(), width,
                           height);
    return {};
}

namespace {

template <class BasicJson>
void Write(BasicJson& json, const Texture& texture) {
    json = BasicJson::object();
    json["name"] = texture.name;
    json["width"] = texture.width;
    json["height"] = texture.height;
    json["wrapMode"] = texture.wrapMode;
    json["isReadable"] = texture.isReadable;
    json["crunched"] = texture.crunched;
    // Absent parts are left out of the output instead of being written as null or an empty list.
    if (texture.alphaTexture) json["alphaTexture"] = *texture.alphaTexture;
    if (!texture.alphas.empty()) json["alphas"] = texture.alphas;
}

template <class BasicJson>
void Read(const BasicJson& json, Texture& texture) {
    JsonObject::RequireObject(json);
    // Filled apart from the target, so a throw on the way leaves the caller's texture unchanged.
    Texture read;
    JsonObject::Read(json, "name", read.name);
    JsonObject::Read(json, "width", read.width);
    JsonObject::Read(json, "height", read.height);
    JsonObject::Read(json, "wrapMode", read.wrapMode);
    JsonObject::Read(json, "isReadable", read.isReadable);
    JsonObject::Read(json, "crunched", read.crunched);
    // The alpha texture goes through this same reader, so its own content is checked as well.
    if (const auto* alpha = JsonObject::Find(json, "alphaTexture"))
        read.alphaTexture = std::make_shared<Texture>(alpha->template get<Texture>());
    JsonObject::Read(json, "alphas", read.alphas);
    if (std::string fault = read.ContentFault(); !fault.empty()) throw std::invalid_argument(fault);
    texture = std::move(read);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(Texture, Write, Read)

}  // namespace Engine

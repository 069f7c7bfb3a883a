#include "engine/render/Texture.h"

#include "engine/render/Atlas.h"

namespace lumidor {
namespace {

std::uint64_t texturesMade = 0;

} // namespace

Texture::Texture(Size size, Source source) : m_size(size), m_serial(++texturesMade), m_source(std::move(source)) {}

Texture::~Texture() = default;

} // namespace lumidor

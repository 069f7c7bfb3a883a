/*
 * Numbers textures from one running counter, so a serial is not reused when an address is.
 */
#include "engine/render/Texture.h"

#include "engine/render/Atlas.h"
#include "engine/render/PictureDecoder.h"

namespace lumidor {
namespace {

std::uint64_t texturesMade = 0;

} // namespace

Texture::Texture(Size size, Source source, MadeOn madeOn)
    : m_size(size), m_serial(++texturesMade), m_source(std::move(source)), m_madeOn(madeOn) {}

// Defined here because destroying m_pGpuImage needs the complete type.
Texture::~Texture() = default;

} // namespace lumidor

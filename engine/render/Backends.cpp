// The process-wide back ends installed by engine/sdl (or by a test).
#include "engine/render/FontBackend.h"
#include "engine/render/ImageCodec.h"

namespace engine {
namespace {
std::shared_ptr<ImageCodec>& CodecSlot() {
    static std::shared_ptr<ImageCodec> codec;
    return codec;
}
std::shared_ptr<FontBackend>& FontSlot() {
    static std::shared_ptr<FontBackend> backend;
    return backend;
}
}  // namespace

void ImageCodec::Install(std::shared_ptr<ImageCodec> codec) { CodecSlot() = std::move(codec); }
ImageCodec* ImageCodec::Current() { return CodecSlot().get(); }
void FontBackend::Install(std::shared_ptr<FontBackend> backend) { FontSlot() = std::move(backend); }
FontBackend* FontBackend::Current() { return FontSlot().get(); }

}  // namespace engine

// Makes the pixels of textures on a few worker threads while the GL thread goes on, largest pictures first.
#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace lumidor {

/// A texture's pixels as they go to video memory.
using TexturePixels = std::variant<Image, GreyImage>;

/// One texture's pixels on their way; whoever needs them first makes them, a worker or the caller of `take`.
class PendingPixels {
public:
    using Maker = std::function<TexturePixels(int density)>;

    PendingPixels(Maker maker, int density, std::size_t area)
        : m_maker(std::move(maker)), m_density(density), m_area(area) {}

    std::size_t area() const { return m_area; }
    /// Makes the pixels unless someone else has begun them.
    void makeIfWaiting();
    /// The pixels, made here if nobody has begun them, else once they are made.
    TexturePixels take();
    /// Whether `take` would return at once without making them.
    bool isMade();

private:
    enum class State { Waiting, Making, Made };

    /// Whether this thread may make them.
    bool claim();
    TexturePixels make() const { return m_maker(m_density); }
    void deliver(TexturePixels pixels);

    const Maker m_maker;
    const int m_density;
    const std::size_t m_area;
    std::mutex m_mutex;
    std::condition_variable m_made;
    State m_state = State::Waiting;
    std::optional<TexturePixels> m_pixels;
};

class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// The work may be dropped unmade once nobody holds it.
    void add(const std::shared_ptr<PendingPixels>& pixels);
    /// Waits until the workers have taken everything added and let go of it, made or dropped.
    void waitUntilIdle();

private:
    void work();
    std::shared_ptr<PendingPixels> next();
    void finishedOne();
    bool idle() const { return m_queue.empty() && m_busy == 0; }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_stopping = false;
    int m_busy = 0; ///< workers holding a picture they took
    std::vector<std::weak_ptr<PendingPixels>> m_queue;
    std::vector<std::thread> m_workers;
};

} // namespace lumidor

// Makes the pixels of textures on a few worker threads while the GL thread goes on, largest pictures first.
#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lumidor {

/// One texture's pixels on their way; whoever needs them first makes them, a worker or the caller of `take`.
class PendingPixels {
public:
    PendingPixels(Texture::Source source, int density, std::size_t area)
        : m_source(std::move(source)), m_density(density), m_area(area) {}

    std::size_t area() const { return m_area; }
    /// Makes the pixels unless someone else has begun them.
    void makeIfWaiting();
    /// The pixels, made here if nobody has begun them, else once they are made.
    Image take();
    /// Whether `take` would return at once without making them.
    bool isMade();

private:
    enum class State { Waiting, Making, Made };

    /// Whether this thread may make them.
    bool claim();
    Image make() const { return m_source(m_density); }
    void deliver(Image image);

    const Texture::Source m_source;
    const int m_density;
    const std::size_t m_area;
    std::mutex m_mutex;
    std::condition_variable m_made;
    State m_state = State::Waiting;
    std::optional<Image> m_image;
};

class PictureDecoder {
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// The work may be dropped unmade once nobody holds it.
    void add(const std::shared_ptr<PendingPixels>& pixels);

private:
    void work();
    std::shared_ptr<PendingPixels> next();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::vector<std::weak_ptr<PendingPixels>> m_queue;
    std::vector<std::thread> m_workers;
};

} // namespace lumidor

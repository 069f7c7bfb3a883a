#include "engine/render/PictureDecoder.h"

#include <SDL.h>

#include <algorithm>

namespace lumidor {
namespace {

// A frame rarely has more than a few large pictures, and the GL thread makes pictures too while it waits.
constexpr unsigned kMostWorkers = 3;

unsigned workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, kMostWorkers + 1) - 1;
}

} // namespace

void PendingPixels::makeIfWaiting() {
    if (claim()) deliver(make());
}

TexturePixels PendingPixels::take() {
    if (claim()) return make();
    std::unique_lock lock(m_mutex);
    m_made.wait(lock, [this] { return m_state == State::Made; });
    return std::move(*m_pixels);
}

bool PendingPixels::isMade() {
    const std::scoped_lock lock(m_mutex);
    return m_state == State::Made;
}

bool PendingPixels::claim() {
    const std::scoped_lock lock(m_mutex);
    if (m_state != State::Waiting) return false;
    m_state = State::Making;
    return true;
}

void PendingPixels::deliver(TexturePixels pixels) {
    {
        const std::scoped_lock lock(m_mutex);
        m_pixels = std::move(pixels);
        m_state = State::Made;
    }
    m_made.notify_all();
}

PictureDecoder::PictureDecoder() {
    Image::prepareLoading();
    for (unsigned i = 0; i < workerCount(); ++i) m_workers.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

void PictureDecoder::add(const std::shared_ptr<PendingPixels>& pixels) {
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back(pixels);
    }
    m_wake.notify_one();
}

void PictureDecoder::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return idle(); });
}

void PictureDecoder::work() {
    for (;;) {
        {
            const auto pixels = next();
            if (!pixels) break;
            pixels->makeIfWaiting();
        }
        // Counted down only once this worker let go of the picture, which may have been its last holder.
        finishedOne();
    }
    // The picture library keeps its error text per thread and frees it only for threads of its own; each game start
    // would otherwise leave a worker's behind.
    SDL_TLSCleanup();
}

std::shared_ptr<PendingPixels> PictureDecoder::next() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (idle()) m_idle.notify_all();
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) return nullptr;
        // The largest first, so that the frame's longest work does not start last.
        const auto largest = std::ranges::max_element(m_queue, {}, [](const std::weak_ptr<PendingPixels>& each) {
            const auto pixels = each.lock();
            return pixels ? pixels->area() : 0;
        });
        auto pixels = largest->lock();
        m_queue.erase(largest);
        if (pixels) {
            ++m_busy;
            return pixels;
        }
    }
}

void PictureDecoder::finishedOne() {
    const std::scoped_lock lock(m_mutex);
    if (--m_busy == 0 && m_queue.empty()) m_idle.notify_all();
}

} // namespace lumidor

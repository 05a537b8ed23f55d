#ifndef STARTUPTHREAD_H
#define STARTUPTHREAD_H

#include <thread>
#include <utility>

// Work a program hands to another core while it starts. Kept in a static: a program that ends at
// once (a usage message) waits for the work at exit rather than pull its data from under it.
class StartupThread
{
public:
    ~StartupThread() { wait(); }

    bool isStarted() const { return m_thread.joinable(); }

    template <typename Work>
    void start(Work &&work)
    {
        if (!isStarted())
            m_thread = std::thread(std::forward<Work>(work));
    }

    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

#endif

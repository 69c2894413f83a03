#pragma once
// What happens to the names of one folder while a test runs, as the kernel
// reports it: "skapad <name>", "borttagen <name>", "flyttad från <name>",
// "flyttad till <name>", in order. It shows how a writer replaced a file, which
// its end state cannot.
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

class Mappbevakning {
public:
    explicit Mappbevakning(const QString& mapp) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(mapp).constData(),
                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~Mappbevakning()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Mappbevakning(const Mappbevakning&) = delete;
    Mappbevakning& operator=(const Mappbevakning&) = delete;

    bool fungerar() const { return m_fd >= 0; }

    // The events since the last call.
    QStringList händelser()
    {
        QStringList ut;
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t i = 0; i < n;) {
                const auto* h = reinterpret_cast<const inotify_event*>(buf + i);
                const QString namn = h->len ? QFile::decodeName(h->name) : QString();
                if (h->mask & IN_CREATE) ut << QStringLiteral("skapad ") + namn;
                if (h->mask & IN_DELETE) ut << QStringLiteral("borttagen ") + namn;
                if (h->mask & IN_MOVED_FROM) ut << QStringLiteral("flyttad från ") + namn;
                if (h->mask & IN_MOVED_TO) ut << QStringLiteral("flyttad till ") + namn;
                i += ssize_t(sizeof(inotify_event)) + h->len;
            }
        }
        return ut;
    }

private:
    int m_fd;
};

#pragma once
// The hourglass pointer while a long step runs: shown from construction until
// släpp() or the end of the scope. Plain code may use it; the pointer itself is
// set through app().skrivbord() (core/skrivbord.h).
class Timglas {
public:
    Timglas();
    ~Timglas() { släpp(); }
    Timglas(const Timglas&) = delete;
    Timglas& operator=(const Timglas&) = delete;

    // The normal pointer again (before a message), ahead of the scope's end.
    void släpp();

private:
    bool m_på = true;
};

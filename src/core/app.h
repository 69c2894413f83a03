#pragma once
// The application object: owner of the program's shared state and of the one
// program-wide instance of each window. Everything reaches it through app().
// The records are only declared here, so that a change to one of them rebuilds
// only the files that use it; such a file includes the record's header itself.
#include <QString>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace ui { class Meddelanden; }
class Installningar;
class Kommandon;
class Skrivbord;
struct inställningspost;
struct volympost;

class Applikation {
    // Declared first, so that they exist before the references below are bound
    // and outlive every part.
    std::unique_ptr<Installningar> m_inställningar;
    std::unique_ptr<volympost> m_aktuell_volympost;

public:
    Applikation();
    ~Applikation();
    Applikation(const Applikation&) = delete;
    Applikation& operator=(const Applikation&) = delete;

    // The program folder, with a trailing "/". Resolved once at start-up from
    // $KINOVALVET_HOME, else $XDG_DATA_HOME/Kinovalvet (~/.local/share/Kinovalvet).
    QString programmapp;
    static QString standard_programmapp();

    // Shared records and state.
    volympost& aktuell_volympost;  // core/volympost.h
    QString aktuell_filmlistmapp;  // full path with a trailing "/"
    QString filmbildmapp;          // picture folder of the current film list
    QString personbildmapp;        // picture folder of the current person list
    bool avbryt_begärt = false;    // cancel flag of long loops
    // The settings record (core/installningspost.h), read-only: a change goes
    // through the settings object's setters, which announce it
    // (core/installningar.h).
    const inställningspost& inställningar;
    Installningar& inställningsobjekt() { return *m_inställningar; }

    // Message and input boxes; the program installs real dialogs, tests a script.
    ui::Meddelanden& meddelanden();
    void sätt_meddelanden(std::unique_ptr<ui::Meddelanden> m);
    // Puts `m` in force and hands back the boxes that were, for a part that
    // answers them through its own for a while (the start-up, while its splash
    // is up) and puts them back after.
    std::unique_ptr<ui::Meddelanden> byt_meddelanden(std::unique_ptr<ui::Meddelanden> m);

    // The registry of named commands: the calls from a part of the program up to
    // a part built on it (core/kommandon.h). It outlives every part below.
    Kommandon& kommandon();

    // The desktop services plain logic uses (core/skrivbord.h).
    Skrivbord& skrivbord();
    void sätt_skrivbord(std::unique_ptr<Skrivbord> s);

    // Subsystem state and windows: one instance of each type, created at first
    // use with its default constructor and destroyed in reverse order of creation
    // when the application object ends or stäng_alla() is called.
    template <class T> T& del()
    {
        for (auto& [typ, p] : m_delar)
            if (typ == std::type_index(typeid(T)))
                return *static_cast<T*>(p.get());
        auto ny = std::shared_ptr<void>(new T(), [](void* q) { delete static_cast<T*>(q); });
        T* t = static_cast<T*>(ny.get());
        m_delar.emplace_back(std::type_index(typeid(T)), std::move(ny));
        return *t;
    }
    template <class T> T* finns() const
    {
        for (auto& [typ, p] : m_delar)
            if (typ == std::type_index(typeid(T)))
                return static_cast<T*>(p.get());
        return nullptr;
    }
    template <class T> void släpp()
    {
        for (auto it = m_delar.begin(); it != m_delar.end(); ++it)
            if (it->first == std::type_index(typeid(T))) { m_delar.erase(it); return; }
    }
    void stäng_alla();

    static Applikation& instans();
    // Replaces the instance (tests start each case with a fresh program folder).
    static void ny_instans(const QString& programmapp);

private:
    // Declared before the parts, so that it is destroyed after them: a part may
    // end its registrations as it goes.
    std::unique_ptr<Kommandon> m_kommandon;
    std::unique_ptr<Skrivbord> m_skrivbord;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> m_delar;
    std::unique_ptr<ui::Meddelanden> m_meddelanden;
};

inline Applikation& app() { return Applikation::instans(); }

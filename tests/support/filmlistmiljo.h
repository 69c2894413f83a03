#pragma once
// A program folder with a film list of given volumes: a film list folder in
// Filmer made current, and volume files written into it as the program writes
// them.
#include "core/volympost.h"
#include "testmiljo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// An empty volume (as Module1::töm_volympost leaves it) with one film slot per
// title; no titles give the one untitled film of a new volume.
volympost testvolym(const QStringList& titlar = {});

// A film given by the values the checks of value lists look at; its title is
// "Film <slot>".
struct Testfilm {
    QString kategori;
    QString nyckelord;
};
// A volume of those films with the tape length as written (empty when not given).
volympost värdevolym(const QList<Testfilm>& filmer, const QString& bandtid = QString());

// Writes a volume file at a full path (making its folder), the first value
// replaced by `märke` when another format is wanted (the rest then stays the
// current format's values).
void skriv_volymfil(const QString& sökväg, const volympost& v, const QString& märke = k_volymmärke);

// The volume walk's threads for as long as it lives (KINOVALVET_THREADS), then
// what they were: a test runs an operation with one thread and with several and
// compares what each gave.
class Vandringstrådar {
public:
    explicit Vandringstrådar(int antal);
    ~Vandringstrådar();
    Vandringstrådar(const Vandringstrådar&) = delete;
    Vandringstrådar& operator=(const Vandringstrådar&) = delete;

private:
    QByteArray m_förut;
    bool m_fanns = false;
};

class Filmlistmiljo : public Testmiljo {
protected:
    // The film list "Standard", empty and current.
    void SetUp() override;

    // Creates the film list when missing and makes it current; returns its
    // folder (also kept in `mapp`).
    QString filmlista(const QString& namn);

    // Volume files of the current film list, by number (NNNN.flm) or by name.
    void skriv_volym(int nr, const volympost& v, const QString& märke = k_volymmärke) const;
    void skriv_volym(const QString& filnamn, const volympost& v, const QString& märke = k_volymmärke) const;
    // The volume with these titles, one film each.
    void skriv_titlar(int nr, const QStringList& titlar) const { skriv_volym(nr, testvolym(titlar)); }
    // A file of another format: only the marker and one more value.
    void skriv_annat_format(int nr, const QString& märke = QStringLiteral("Kinovalvet500")) const;

    QString mapp;  // the current film list's folder, with a trailing "/"
};

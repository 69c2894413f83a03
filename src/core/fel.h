#pragma once
// Errors as the program reports them: a number in the classic runtime numbering
// and a description. File and record code throws Fel; event handlers catch it and
// report it in the common error box.
#include <QString>
#include <QStringList>
#include <exception>

struct Fel : std::exception {
    enum Nummer : int {
        OgiltigtAnrop = 5,
        Spill = 6,
        SlutPaMinne = 7,
        IndexUtanfor = 9,
        DivisionMedNoll = 11,
        TypFel = 13,
        FelaktigtFilnamn = 52,
        FilenSaknas = 53,
        FilenRedanOppen = 55,
        IOFel = 57,
        FilenFinns = 58,
        DiskenFull = 61,
        EfterFilslut = 62,
        AtkomstNekad = 70,
        DiskenInteKlar = 71,
        AnnanEnhet = 74,
        SokvagsAtkomst = 75,
        SokvagSaknas = 76,
    };

    int nummer = 0;
    QString beskrivning;

    Fel() = default;
    explicit Fel(int nr);
    Fel(int nr, QString text) : nummer(nr), beskrivning(std::move(text)) {}

    // The standard description for an error number.
    static QString standardtext(int nr);

    // A line of an error report that names what failed (a file, usually):
    // "<fil>: [<nummer>] - <text>".
    static QString felrad(const QString& fil, int nummer, const QString& text);
    QString felrad(const QString& fil) const { return felrad(fil, nummer, beskrivning); }

    const char* what() const noexcept override;

private:
    mutable QByteArray m_what;
};

#include "namnregler.h"

#include "postfil.h"
#include "textfil.h"

#include <QStringList>

namespace namnregler {

namespace {

// The longest file or folder name the file systems the program runs on take.
constexpr qsizetype k_största_namn = 255;

bool har_styrtecken(const QString& namn)
{
    for (const QChar c : namn)
        if (styrtecken(c))
            return true;
    return false;
}

bool har_separator(const QString& namn) { return namn.contains(u'/') || namn.contains(u'\\'); }

bool för_långt(const QString& filnamn) { return filnamn.toUtf8().size() > k_största_namn; }

QString filmlista(const QString& namn)
{
    if (namn.isEmpty())
        return k_filmlista_tomt;
    if (!filmlistmapp_namn(namn))
        return k_filmlista_ogiltigt;
    if (för_långt(namn))
        return k_filmlista_för_långt;
    // The start list is a setting: a name it cannot hold would be another list's
    // name at the next start.
    if (!lagras_i_inställning(namn))
        return k_filmlista_citat;
    return QString();
}

// Persons and person lists share one rule: the person's file is named by the
// name in lower case, the list's folder by the name.
QString person(const QString& namn)
{
    if (namn.trimmed().isEmpty())
        return k_person_tomt;
    if (const QChar c = otillåtet_tecken(namn); !c.isNull())
        return otillåtet_tecken_text(c);
    if (namn.startsWith(u'.'))
        return k_person_punkt;
    if (för_långt(namn.toLower() + k_person_ändelse))
        return k_person_för_långt;
    return QString();
}

// A saved search is the file <name>.search: a leading dot would hide it from
// the folder's listing, so it could be neither loaded nor deleted.
QString sökning(const QString& namn)
{
    if (har_separator(namn) || har_styrtecken(namn) || namn.startsWith(u'.'))
        return k_sökning_ogiltigt;
    if (för_långt(namn + k_sökning_ändelse))
        return k_sökning_för_långt;
    return QString();
}

// A preset is a pair of lines of kolumnval.ini, its flags joined by "-": a line
// break would shift every pair after it.
QString kolumnval(const QString& namn)
{
    if (namn.contains(u'-'))
        return k_kolumnval_bindestreck;
    if (har_styrtecken(namn))
        return k_kolumnval_styrtecken;
    return QString();
}

const QStringList& bildtyper()
{
    static const QStringList typer = {QStringLiteral("jpg"), QStringLiteral("jpe"), QStringLiteral("jpeg"),
                                      QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("ico")};
    return typer;
}

// A picture's name is one file name (a volume stores it as a quoted text, so
// no double quote either) whose suffix is a type the program shows.
QString bild(const QString& namn)
{
    if (!namn.contains(u'.'))
        return k_bild_inget_efternamn;
    if (!ett_bildfilnamn(namn))
        return k_bild_ogiltigt_filnamn;
    const QString ändelse = namn.mid(namn.lastIndexOf(u'.') + 1).toLower();
    if (!bildtyper().contains(ändelse))
        return k_bild_kan_inte_använda + namn;
    return QString();
}

} // namespace

QString namnfel(Namnslag slag, const QString& namn)
{
    switch (slag) {
    case Namnslag::Filmlista:
        return filmlista(namn);
    case Namnslag::Personlista:
    case Namnslag::Person:
        return person(namn);
    case Namnslag::Sökning:
        return sökning(namn);
    case Namnslag::Kolumnval:
        return kolumnval(namn);
    case Namnslag::Bild:
        return bild(namn);
    }
    return QString();
}

bool filmlistmapp_namn(const QString& namn)
{
    // With no separator in it, a name can only lead out of Filmer as "." or "..",
    // which the leading dot already refuses; "Del 1..3" is an ordinary name.
    return !namn.isEmpty() && !namn.startsWith(u'.') && !har_separator(namn) && !har_styrtecken(namn);
}

bool ett_bildfilnamn(const QString& namn)
{
    return !namn.isEmpty() && namn != QLatin1String(".") && namn != QLatin1String("..") && !har_separator(namn)
        && !namn.contains(u'"') && !har_styrtecken(namn) && !för_långt(namn);
}

QChar otillåtet_tecken(const QString& text)
{
    for (const QChar c : text)
        if (k_otillåtna_tecken.contains(c) || styrtecken(c))
            return c;
    return QChar();
}

QString otillåtet_tecken_text(QChar c)
{
    QString namn = tecknets_namn(c);
    if (!synligt_tecken(c))
        namn[0] = namn[0].toUpper();
    return namn + QStringLiteral(" är ett otillåtet tecken.");
}

bool synligt_tecken(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return true;
    }
}

QString tecknets_namn(QChar c)
{
    if (radbrytning(c))
        return QStringLiteral("en radbrytning");
    if (c == u'\t')
        return QStringLiteral("en tabb");
    if (c == u' ')
        return QStringLiteral("ett blanksteg");
    if (!synligt_tecken(c))
        return QStringLiteral("tecknet med koden ") + QString::number(c.unicode());
    return QString(c);
}

QString tecknet(QChar c) { return synligt_tecken(c) ? QStringLiteral("tecknet ") + c : tecknets_namn(c); }

bool styrtecken(QChar c) { return c.category() == QChar::Other_Control || radbrytning(c); }

bool radbrytning(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

QString en_rad(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && !radbrytning(text[i]))
        ++i;
    if (i == text.size())
        return text;
    QString ut = text.left(i);
    ut.reserve(text.size());
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!radbrytning(c)) {
            ut += c;
        } else {
            ut += u' ';
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        }
    }
    return ut;
}

qsizetype ej_lagringsbart(const QString& text, Lagring form)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // The readers end a line at CR and LF, and the record writer writes
        // every line break as CR LF.
        if (c == u'\r' || c == u'\n')
            return i;
        if (form == Lagring::Post && c == u'"')
            return i;
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return i;
    }
    // Whatever else the file would not give back: written and read as the
    // file's writer and reader do, bytes and all.
    QString tillbaka;
    try {
        if (form == Lagring::Post) {
            tillbaka = Postläsare(textfil::avkoda(textfil::koda(Postskrivare().text(text).innehåll()))).läs_text();
        } else {
            const QStringList rader = textfil::dela_rader(textfil::avkoda(textfil::koda(text + QStringLiteral("\r\n"))));
            if (rader.size() == 1)
                tillbaka = rader.front();
        }
    } catch (const Fel&) {
    }
    if (tillbaka == text || n == 0)
        return -1;
    qsizetype i = 0;
    while (i < n && i < tillbaka.size() && text[i] == tillbaka[i])
        ++i;
    return qMin(i, n - 1);
}

bool lagras_i_inställning(const QString& text, Lagring form) { return ej_lagringsbart(text, form) < 0; }

QString lagringsfel(const QString& vad, const QString& text, Lagring form)
{
    const qsizetype i = ej_lagringsbart(text, form);
    if (i < 0)
        return QString();
    return vad + QStringLiteral(" ''") + text + QStringLiteral("'' kan inte sparas i inställningarna, som inte kan hålla ")
           + tecknet(text[i]) + u'.';
}

} // namespace namnregler

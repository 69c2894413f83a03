/*
 * Gives each test a temporary program folder and a new application instance whose message boxes
 * are answered by a script. The file helpers resolve paths against that folder, so they need SetUp
 * to have run. The free functions build expected texts and bytes, and find out once per process
 * whether folder permissions bind it.
 */
#include "testmiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

void Testmiljo::SetUp()
{
    ASSERT_TRUE(m_tmp.isValid());
    m_programmapp = m_tmp.path() + QStringLiteral("/prog/");
    QDir().mkpath(m_programmapp);
    // Trash and desktop data go to the temporary folder too.
    QDir().mkpath(m_tmp.path() + QStringLiteral("/xdg"));
    // Both variables are set before the instance is created, so code reading them during its
    // construction already sees the temporary folders.
    qputenv("XDG_DATA_HOME", (m_tmp.path() + QStringLiteral("/xdg")).toUtf8());
    qputenv("KINOVALVET_HOME", m_programmapp.toUtf8());
    Applikation::ny_instans(m_programmapp);
    auto s = std::make_unique<ui::Skriptmeddelanden>();
    // The raw pointer is taken before the move, which leaves s null; ownership goes to the
    // application.
    m_svar = s.get();
    app().sätt_meddelanden(std::move(s));
}

void Testmiljo::TearDown()
{
    app().stäng_alla();
}

QString Testmiljo::sökväg(const QString& relativ) const { return m_programmapp + relativ; }

void Testmiljo::skriv_fil(const QString& relativ, const QByteArray& bytes) const
{
    const QString p = sökväg(relativ);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Testmiljo::läs_fil(const QString& relativ) const
{
    QFile f(sökväg(relativ));
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray crlf(std::initializer_list<const char*> rader)
{
    QByteArray b;
    for (const char* r : rader) {
        b += r;
        b += "\r\n";
    }
    return b;
}

QStringList utf8_lista(std::initializer_list<const char*> texter)
{
    QStringList r;
    for (const char* t : texter)
        r << QString::fromUtf8(t);
    return r;
}

bool skrivskydd_gäller()
{
    static const bool gäller = [] {
        QTemporaryDir d;
        if (!d.isValid())
            return true;
        QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile f(d.path() + QStringLiteral("/prov"));
        const bool skrev = f.open(QIODevice::WriteOnly);
        f.close();
        // Write permission is given back so that QTemporaryDir can remove the folder and its
        // contents.
        QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return !skrev;
    }();
    return gäller;
}

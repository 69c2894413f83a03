#pragma once
// The program's own file and folder dialog. openfile::välj_fil creates it for one
// choice, configures it, shows it modally and destroys it.
#include <QDialog>
#include <QListWidget>
#include <QMap>
#include <QString>
#include <QStringList>

class Bildruta;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The folder list: the folders from the root down to the open folder, then the
// open folder's subfolders. A double-click opens a folder; the open folder, not a
// merely highlighted one, is the list's folder.
class Mapplista : public QListWidget {
    Q_OBJECT
public:
    explicit Mapplista(QWidget* parent = nullptr);
    QString path() const { return m_path; }
    // Opens a folder; false (and nothing changed) when it is no readable folder.
    bool setPath(const QString& mapp);
    void refresh();
    // The path of a listed entry.
    QString entryPath(int rad) const;

Q_SIGNALS:
    void change();

private:
    QString m_path;
};

// The file list: the ordinary files of one folder that match the pattern.
class Fillistruta : public QListWidget {
    Q_OBJECT
public:
    explicit Fillistruta(QWidget* parent = nullptr);
    QString path() const { return m_path; }
    void setPath(const QString& mapp);
    QString pattern() const { return m_pattern; }
    // Applies a pattern of wildcards separated by ";"; an invalid one is ignored
    // and false returned.
    bool setPattern(const QString& mönster);
    void refresh();
    // The selected file's name, empty when none.
    QString fileName() const;
    // Selects the first entry exactly equal to the name; false when none.
    bool välj(const QString& namn);

private:
    QString m_path;
    QString m_pattern;
};

class frmDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmDialog(QWidget* parent = nullptr);

    // The arguments of openfile::välj_fil, applied after the load steps.
    void ställ_in(const QString& mönster, bool förhandsvisning, bool endast_mappar, const QString& rubrik);

    QLabel* Label2 = nullptr;
    QComboBox* combosenaste = nullptr;
    QFrame* Label4 = nullptr;
    QComboBox* Drive1 = nullptr;
    QPushButton* cmdnymapp = nullptr;
    Mapplista* Dir1 = nullptr;
    Fillistruta* File1 = nullptr;
    Bildruta* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* txtpattern = nullptr;
    QPushButton* cmdfiltabort = nullptr;
    QPushButton* cmdfilbytnamn = nullptr;
    QFrame* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* combogenväg = nullptr;
    QPushButton* cmdraderarad = nullptr;
    QPushButton* cmdtömlista = nullptr;
    QPushButton* cmdsparagenväg = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QFrame* Picture2 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* cmdhelp = nullptr;

    // Handlers.
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void cmdnymapp_Click();
    void cmdfilbytnamn_Click();
    void cmdfiltabort_Click();
    void cmdsparagenväg_Click();
    void cmdraderarad_Click();
    void cmdtömlista_Click();
    void combosenaste_Click();
    void combogenväg_Click();
    void combogenväg_Enter();
    void txtpattern_Click();
    void Picture1_MouseDown(Qt::MouseButton knapp, Qt::KeyboardModifiers tangenter);
    void cmdhelp_Click();
    void RitaBild();

    // The entry of the favourites list that is chosen; -1 when none is (also
    // while the field holds typed text).
    int vald_genväg() const { return m_vald_genväg; }
    // Goes to a folder as the recent and favourite lists do: the drive first, then
    // the folder; a step that fails is skipped.
    void gå_till(const QString& mapp);
    // The path of the file selected in the file list (folder, "/", name).
    QString vald_sökväg() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString enhet_för(const QString& mapp) const;
    void sätt_enhet(const QString& rot);
    QString m_enhet;                 // root of the volume shown in Drive1
    QMap<QString, QString> m_aktuell_mapp;  // last folder per volume
    int m_vald_genväg = -1;
    bool m_endast_mappar = false;
};

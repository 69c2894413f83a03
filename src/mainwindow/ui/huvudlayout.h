#pragma once
// Where the main window's controls lie, in twips: the list, the information box,
// the picture and person frames, the toolbars, the quick search and the progress
// bar, at every size of the window and with every frame shown or hidden. The
// stored places are the truth; pixels follow. The frames' menu switches and size
// handles are here, since each of them is a change of the layout.
#include <QHash>
#include <QObject>
#include <QSize>

class QWidget;
class frmmain;
class Inforamar;
class Personramsdel;
class Verktygsrader;

class Huvudlayout : public QObject {
    Q_OBJECT
public:
    // Puts every control at its design place; built once the window's parts stand.
    explicit Huvudlayout(frmmain& f);
    // The window at its design size, never smaller than the design's minimum.
    void sätt_designstorlek();

    // A control's place in twips (left, top, width, height).
    struct Ruta { double left = 0, top = 0, width = 0, height = 0; };
    Ruta ruta(const QWidget* w) const { return m_rutor.value(w); }
    // The window's outer width and height as the layout counts them, in twips.
    double W() const;
    double H() const;
    void placera(QWidget* w, double left, double top, double width, double height);
    void sätt_left(QWidget* w, double v);
    void sätt_top(QWidget* w, double v);
    void sätt_width(QWidget* w, double v);
    void sätt_height(QWidget* w, double v);
    double L(const QWidget* w) const { return m_rutor.value(w).left; }
    double T(const QWidget* w) const { return m_rutor.value(w).top; }
    double Bw(const QWidget* w) const { return m_rutor.value(w).width; }
    double Hh(const QWidget* w) const { return m_rutor.value(w).height; }

    // Lays everything out for the window's present size and switches.
    void resize_filmlistahöjd();
    void mnuvisabildram_Click();
    void mnuvisabildram_bredvid_Click();
    void mnuvisabildram_under_Click();
    void mnuvisapersonram_Click();
    void mnuinforuta_Click();
    void labelx_MouseDown(Qt::MouseButton knapp);
    void lblinfo_KeyUp(int tangent);

private:
    // The row under the main toolbar shown or hidden: the list and the volume
    // toolbar move up or down.
    void knapprad_växlad(bool hel);
    // The volume toolbar as high as its buttons, and as wide as their captions.
    void volymknappar_ändrade();
    // The picture frame under the list, at most `största_bredd` wide: the
    // thumbnails side by side as high as the frame, then the links, then the size
    // handle in the corner.
    void ordna_under(double största_bredd);
    // Its width apart from the thumbnails, its narrowest and its lowest.
    double fasta_rambredd_under();
    double minsta_rambredd_under();
    double minsta_ramhöjd_under();
    // The bottom of the client area above the status bar, in twips.
    double ytans_botten() const;
    // The picture frame beside the list: three thumbnails of this size in one
    // column, the two links under them and the size handle in the corner.
    void ordna_bredvid(double bildbredd, double bildhöjd);
    // The highest thumbnail for which that column still ends above the status bar.
    double största_bildhöjd_bredvid();
    // The narrowest picture frame beside the list: its links and size handle side by side.
    double minsta_rambredd_bredvid();
    // The person frame's height and its three parts: as high as the list, or down
    // to the status bar when a picture frame beside the list narrows the
    // information box instead.
    void ordna_personram();
    // The window's minimum size: the design's, or more while the controls shown
    // need more room, so that none of them is cut off or pushed over another.
    void håll_minsta_storlek();
    bool bocka(const char* meny) const;
    void sätt_bock(const char* meny, bool på);

    frmmain& m_f;
    Verktygsrader& m_v;
    Inforamar& m_i;
    Personramsdel& m_p;
    QHash<const QWidget*, Ruta> m_rutor;
    // The thumbnail size of the picture frame beside the list, as last chosen
    // (width, height in twips); the layout uses less while the window is too low.
    double m_bredvid_bildbredd = 1500, m_bredvid_bildhöjd = 1725;
    // The thumbnail width under the list, as last chosen (they are as high as
    // the frame); narrower while the frame has less room.
    double m_under_bildbredd = 1095;
    QSize m_designminimum;
};
